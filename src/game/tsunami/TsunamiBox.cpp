/*
 * Handles the life of one breakable box. Init arms it with an owner, an index and its health,
 * ApplyDamage lowers that health and plays the effects, and Break hands the box back to its
 * spawner. As boxes are pooled and used again, Init resets the state of the round before, while
 * the resting scale is taken once in OnCreate.
 */
#include "game/tsunami/TsunamiBox.h"

#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/sound/AudioManager.h"
#include "game/tsunami/BoxSpawnerForTsunami.h"
#include "game/tsunami/TurnToCamera.h"

namespace game {

using namespace engine;

namespace {

constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeMetres = 0.3f;

}  // namespace

void TsunamiBox::OnCreate() {
    if (!scaleTarget) scaleTarget = Object();
    baseScale = scaleTarget->LocalScale();
}

void TsunamiBox::Init(BoxSpawnerForTsunami* owner, int index, float healthOverride) {
    spawner = owner;
    spawnIndex = index;
    broken = false;
    // Written to maxHealth itself, so the bar and its text measure against the new value.
    if (healthOverride > 0) maxHealth = healthOverride;
    currentHealth = maxHealth;
    Object().SetActive(true);
    UpdateHealthUI();
}

void TsunamiBox::ApplyDamage(float dmg) {
    // Comes before the check, so a box that is already broken still stretches but takes no damage
    // and plays no other effect.
    PlayHitStretch();
    if (broken) return;
    PlayBreakFx();
    // Negative damage counts as 0 and can't heal. With 20 health, a hit of 25 leaves -5 and breaks
    // the box.
    currentHealth -= std::max(0.0f, dmg);
    if (currentHealth <= 0) {
        Break();
    } else {
        UpdateHealthUI();
    }
}

void TsunamiBox::Break() {
    // The flag is set before the spawner is told, so a second call during or after that does
    // nothing.
    if (std::exchange(broken, true)) return;
    if (spawner) spawner->OnBoxBroken(spawnIndex, *this);
}

void TsunamiBox::FaceCamera() {
    if (uiRoot) TurnToCamera(*uiRoot, mainCam);
}

void TsunamiBox::UpdateHealthUI() const {
    // The check on maxHealth avoids a division by zero; 15 of 60 fills a quarter.
    if (healthFill && maxHealth > 0) healthFill->fillAmount = Clamp01(currentHealth / maxHealth);
    if (healthText)
        healthText->SetText(text::Fixed(std::max(currentHealth, 0.0f)) + "/" + text::Fixed(maxHealth));
}

void TsunamiBox::PlayHitStretch() {
    const Ref<SceneObject> target = scaleTarget ? *scaleTarget : Object();
    activeTween.Kill();
    // Back to the resting scale before the new punch is built. Otherwise a hit in the middle of a
    // stretch would start from a distorted size.
    target->SetLocalScale(baseScale);

    Tween stretch = PunchScale(*target, punchScale, punchDuration, punchVibrato, punchElasticity);
    // Holds its own copies instead of this box, and checks that the target still exists when the
    // tween ends.
    stretch.OnComplete([target, rest = baseScale] {
        if (target) target->SetLocalScale(rest);
    });
    activeTween = GetWorld().Use<Tweens>().Play(*this, std::move(stretch));
}

void TsunamiBox::PlayBreakFx() const {
    if (breakFx) GetWorld().Spawn(breakFx, Object().WorldPose());
    // The manager runs the shake: as this box's own routine it would end when the box goes back to the pool.
    if (const auto& manager = GameManager::Instance) {
        manager->StartRoutine(manager->CameraShake(kShakeSeconds, kShakeMetres));
    }
    PlayEffect("Box");
}

}  // namespace game
