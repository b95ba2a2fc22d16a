/*
 * Switches the hand items and carries out their swings. Four flags state what is held; `Toggle`
 * and `DisableAllWeapons` change them, and `ShowHeldItem` then brings buttons, models and pose
 * layers into line, so a flag changed elsewhere needs that call too. A swing sets the animation
 * trigger and starts `DelayedHitImpact`, which looks for its target only when the blow lands.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/enemies/EnemyHitReaction.h"
#include "game/level/GameManager.h"
#include "game/level/Layers.h"
#include "game/player/FindNearest.h"
#include "game/player/HitboxWindow.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PoseLayers.h"
#include "game/save/SaveManager.h"
#include "game/sound/AudioManager.h"

namespace game {

using namespace engine;

// Holding.

void PlayerActionMaster::Toggle(bool& hasItem) {
    PlayButtonClick();
    // Read before the flags are cleared, as `hasItem` is one of them. With the bat held, toggling
    // the bat leaves the hand empty, and toggling the slap hand swaps them.
    const bool taking = !hasItem;
    ClearItemFlags();
    hasItem = taking;
    ShowHeldItem();
}

void PlayerActionMaster::DisableAllWeapons() {
    ClearItemFlags();
    ShowHeldItem();
}

void PlayerActionMaster::ClearItemFlags() {
    hasBaseBallBat = hasslapHand = hasFishingRod = hasspecialWeapon = false;
}

/// The rod's model is left to the fishing mode.
void PlayerActionMaster::ShowHeldItem() {
    if (const auto& manager = GameManager::Instance) {
        SetActive(manager->baseBallBatButton, hasBaseBallBat);
        SetActive(manager->baseballglow, hasBaseBallBat);
        SetActive(manager->slapHandButton, hasslapHand);
        SetActive(manager->slaphandglow, hasslapHand);
        SetActive(manager->fishing_cast_Button, hasFishingRod);
        SetActive(manager->fishingButtonGlow, hasFishingRod);
        SetActive(manager->specialweaponbutton, hasspecialWeapon);
        SetActive(manager->specialweaponglow, hasspecialWeapon);
    }
    SetActive(BaseBallObj, hasBaseBallBat);
    SetActive(slapHandObj, hasslapHand);
    ShowSpecialWeapon();

    if (!animator) return;
    // Special weapons borrow the bat's pose.
    animator->SetLayerWeight(pose::kBat, hasBaseBallBat || hasspecialWeapon ? 1 : 0);
    animator->SetLayerWeight(pose::kSlap, hasslapHand ? 1 : 0);
    animator->SetLayerWeight(pose::kRod, hasFishingRod ? 1 : 0);
}

void PlayerActionMaster::ShowSpecialWeapon() {
    if (!specialWeaponsParent) return;
    const int count = specialWeaponsParent->ChildCount();
    const int key = CurrentSave().specialWeaponKey;
    // Keys count from 1: with 4 children, key 3 shows child 2, while 0 or 9 falls back to child 0.
    const int chosen = key >= 1 && key <= count ? key - 1 : 0;
    for (int i = 0; i < count; ++i)
        specialWeaponsParent->Child(i)->SetActive(hasspecialWeapon && i == chosen);
}

// Swinging.

void PlayerActionMaster::TriggerBaseBallAnim() {
    if (!animator || !hasBaseBallBat) return;
    animator->SetTrigger("Hit");
    log::Info("Baseball Swing Triggered");
    // The bat tells the listeners before its hit starts; the other items the other way round.
    OnHitRecord.Raise();
    OnHitButtonPressed();
}

void PlayerActionMaster::TriggerSlapHandAnim() {
    if (animator && hasslapHand) Swing("Slap");
}

void PlayerActionMaster::TriggerSpecialWeaponAnim() {
    if (animator && hasspecialWeapon) Swing("Hit");
}

void PlayerActionMaster::Swing(const char* trigger) {
    // Uses the animator unchecked; callers test it and their flag first.
    animator->SetTrigger(trigger);
    OnHitButtonPressed();
    OnHitRecord.Raise();
}

void PlayerActionMaster::OnHitButtonPressed() {
    // The fishing rod does not count as a weapon.
    if (!hasBaseBallBat && !hasslapHand && !hasspecialWeapon)
        return log::Info("Player is not holding a weapon.");
    StartRoutine(DelayedHitImpact());
}

Routine PlayerActionMaster::DelayedHitImpact() {
    co_await Seconds{hitImpactDelay};
    // Searched after the delay, so an enemy who has left the range by now is spared and one who
    // came in can be hit. The sound likewise goes by the item held now.
    EnemyHitReaction* enemy = FindNearestEnemyInRange(hitRange);
    if (!enemy) co_return;
    PlayEffect(hasBaseBallBat ? "base_ball_hit" : "slap_hit");
    enemy->OnHit(Object().Position());
}

EnemyHitReaction* PlayerActionMaster::FindNearestEnemyInRange(float detectionRadius) const {
    return FindNearest<EnemyHitReaction>(GetWorld(), Object().Position(), detectionRadius, {layers::kEnemy},
                                         [](const EnemyHitReaction& enemy) { return !enemy.IsDown(); });
}

Routine PlayerActionMaster::EnableBatHitbox() {
    // Merely builds the routine; the caller has to start it. With the defaults the hitbox is on
    // from about 0.25 s to 0.40 s.
    return HitboxWindow(this, batHitbox, hitImpactDelay, batHitboxTime);
}

}  // namespace game
