/*
 * Drives the tweens of the character selection. OnCreate records how each element rests, enabling
 * plays the intro, and the intro's end starts the idle loops, which a punch starts again when it
 * ends. The recorded scales and positions matter because a tween that is cut short can leave its
 * element anywhere on its way.
 */
#include "game/menus/CharacterSelectUIAnimator.h"

#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

namespace {

constexpr Vec3 kPriceBarDrop{0, 120, 0};  ///< How far below its place the price bar starts.
constexpr float kArrowReach = 6;
constexpr int kVibrato = 10;

}  // namespace

void CharacterSelectUIAnimator::OnCreate() {
    if (panelRoot) _panelRootOriginalScale = panelRoot->LocalScale();
    if (selectButton) _selectOriginalScale = selectButton->LocalScale();
    if (freeCoinsButton) _freeCoinsOriginalScale = freeCoinsButton->LocalScale();
    if (priceBar) _priceBarOriginalPos = priceBar->LocalPosition();
    if (leftArrow) {
        _leftArrowOriginalPos = leftArrow->LocalPosition();
        _leftArrowOriginalScale = leftArrow->LocalScale();
    }
    if (rightArrow) {
        _rightArrowOriginalPos = rightArrow->LocalPosition();
        _rightArrowOriginalScale = rightArrow->LocalScale();
    }
}

void CharacterSelectUIAnimator::PlayIntro() {
    // Otherwise an older sequence could still reach its end and start the idle loops in the middle
    // of this intro.
    KillAllTweens();

    if (leftArrow) leftArrow->SetLocalPosition(_leftArrowOriginalPos);
    if (rightArrow) rightArrow->SetLocalPosition(_rightArrowOriginalPos);
    if (panelCanvasGroup) {
        panelCanvasGroup->alpha = 0;
        Tweens().Play(*this, FadeTo(*panelCanvasGroup, 1, panelPopDuration * 0.8f).WithDelay(introDelay));
    }

    // The steps overlap on one time line. With the default durations the panel grows from 0.1 to
    // 0.55 s, the price bar slides from 0.3 to 0.85 s and the select button punches from 0.35 to
    // 0.7 s, so the idle loops start at 0.85 s.
    Tween intro = Tween::Sequence();
    if (panelRoot) {
        panelRoot->SetLocalScale(0);
        intro.Insert(introDelay,
                     ScaleTo(*panelRoot, _panelRootOriginalScale, panelPopDuration).WithEase(Ease::OutBack));
    }
    if (priceBar) {
        priceBar->SetLocalPosition(_priceBarOriginalPos - kPriceBarDrop);
        intro.Insert(introDelay + 0.2f,
                     MoveTo(*priceBar, _priceBarOriginalPos, priceSlideDuration).WithEase(Ease::OutElastic));
    }
    if (selectButton) {
        selectButton->SetLocalScale(_selectOriginalScale);
        intro.Insert(introDelay + 0.25f, PunchScale(*selectButton, Vec3{0.12f}, 0.35f, kVibrato, 1));
    }
    _introSequence = Tweens().Play(*this, intro.OnComplete([this] { StartIdleLoops(); }));
}

void CharacterSelectUIAnimator::KillAllTweens() {
    _introSequence.Kill();
    for (const Element& element :
         {panelRoot, selectButton, priceBar, leftArrow, rightArrow, freeCoinsButton}) {
        if (element) Tweens().KillOn(*element);
    }
}

void CharacterSelectUIAnimator::StartIdleLoops() {
    Breathe(selectButton, _selectOriginalScale, 1.05f, 1.5f);
    Sway(leftArrow, _leftArrowOriginalPos, _leftArrowOriginalScale, -kArrowReach);
    Sway(rightArrow, _rightArrowOriginalPos, _rightArrowOriginalScale, kArrowReach);
    StartPulse(freeCoinsButton);
}

void CharacterSelectUIAnimator::StartPulse(const Element& t) {
    // The free-coins button uses its recorded scale, because its present one may be a mid-pulse
    // size that would then become the new rest.
    if (t) Breathe(t, t == freeCoinsButton ? _freeCoinsOriginalScale : t->LocalScale(), 1.04f, 2);
}

void CharacterSelectUIAnimator::Punch(const Element& t) {
    if (!t) return;
    Tweens().KillOn(*t, engine::KillMode::Complete);
    Tween punch = PunchScale(*t, Vec3{0.13f}, 0.25f, kVibrato, 0.9f);
    // This restarts the loops of the other elements too, not just the tapped one's. Breathe and
    // Sway clear their element first, so no loop is doubled.
    Tweens().Play(*this, punch.OnComplete([this] { StartIdleLoops(); }));
}

void CharacterSelectUIAnimator::Breathe(const Element& element, Vec3 restScale, float growth, float seconds) {
    if (!element) return;
    Tweens().KillOn(*element);
    element->SetLocalScale(restScale);
    // A growth of 1.05 over 1.5 s takes a scale of 1 to 1.05 and then back in another 1.5 s.
    Loop(ScaleTo(*element, restScale * growth, seconds));
}

void CharacterSelectUIAnimator::Sway(const Element& arrow, Vec3 restPosition, Vec3 restScale, float reach) {
    if (!arrow) return;
    Tweens().KillOn(*arrow);
    arrow->SetLocalPosition(restPosition);
    arrow->SetLocalScale(restScale);  // A punch may just have been cut short.
    // A negative reach moves left, so the two arrows, at -6 and 6, swing in opposite directions.
    Loop(MoveTo(*arrow, restPosition + engine::kRight * reach, 1.1f));
}

void CharacterSelectUIAnimator::Loop(Tween tween) {
    Tweens().Play(*this,
                  tween.WithEase(Ease::InOutSine).WithLoops(Tween::kEndless, engine::LoopType::BackAndForth));
}

engine::Tweens& CharacterSelectUIAnimator::Tweens() const {
    return GetWorld().Use<engine::Tweens>();
}

}  // namespace game
