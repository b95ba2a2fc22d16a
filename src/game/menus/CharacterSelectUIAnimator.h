#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Animates the character selection: an intro whenever it is enabled, endless idle loops, and a punch for
/// each tap. Every element is optional.
class CharacterSelectUIAnimator final : public engine::Component {
public:
    using Element = engine::Ref<engine::SceneObject>;

    engine::Ref<engine::CanvasGroup> panelCanvasGroup;
    Element panelRoot, selectButton, priceBar, leftArrow, rightArrow, freeCoinsButton;

    // Seconds.
    float introDelay = 0.1f;
    float panelPopDuration = 0.45f;
    float priceSlideDuration = 0.55f;

    void OnSelectButtonClick() { Punch(selectButton); }
    void OnArrowLeftClick() { Punch(leftArrow); }
    void OnArrowRightClick() { Punch(rightArrow); }
    void OnFreeCoinsClick() { Punch(freeCoinsButton); }

    void PlayIntro();
    void KillAllTweens();
    /// Each loop starts from its element's recorded values, so that restarts never add up.
    void StartIdleLoops();
    /// The free-coins button's loop.
    void StartPulse(const Element& t);
    /// The idle loops restart when it ends.
    void Punch(const Element& t);

private:
    void OnCreate() override;
    void OnEnable() override { PlayIntro(); }
    void OnDisable() override { KillAllTweens(); }

    engine::Tweens& Tweens() const;
    void Breathe(const Element& element, engine::Vec3 restScale, float growth, float seconds);
    void Sway(const Element& arrow, engine::Vec3 restPosition, engine::Vec3 restScale, float reach);
    void Loop(engine::Tween tween);

    engine::Vec3 _panelRootOriginalScale{1}, _selectOriginalScale{1}, _freeCoinsOriginalScale{1};
    engine::Vec3 _leftArrowOriginalScale{1}, _rightArrowOriginalScale{1};
    engine::Vec3 _priceBarOriginalPos{0}, _leftArrowOriginalPos{0}, _rightArrowOriginalPos{0};
    engine::TweenHandle _introSequence;
};

}  // namespace game
