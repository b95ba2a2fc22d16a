/*
 * Reacts to what the player runs into. A trigger contact either opens the stall of the zone
 * entered or, for a wave, takes the same path as an enemy's hit. A hit starts the routine CoHit,
 * which switches movement off, puts the hand items away, slides the player back, drops what is
 * carried, waits, and then undoes the first two. isDown is held until the routine's end, so a hit
 * that comes in between is ignored.
 */
#include "game/player/PlayerHitReaction.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/level/GameManager.h"
#include "game/level/Tags.h"
#include "game/player/KnockBack.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerUtilityScript.h"
#include "game/player/PoseLayers.h"
#include "game/save/SaveManager.h"

namespace game {

using namespace engine;

namespace {

bool IsStallZone(const std::string& tag) {
    return tag == tags::kCapacity || tag == tags::kSpeed || tag == tags::kShop || tag == tags::kGearShop;
}

void OpenStall(GameManager& manager, const std::string& tag) {
    const auto& upgrades = manager.playerUtilityScript;
    if (tag == tags::kCapacity && upgrades) upgrades->ShowCapacityPanel();
    if (tag == tags::kSpeed && upgrades) upgrades->ShowSpeedPanel();
    if (tag == tags::kShop) manager.ShowShopSellButton();
    if (tag == tags::kGearShop) {
        log::Info("GearShop Called");
        manager.OpenWeaponShopPanel();
    }
}

/// Hides an optional model, and says whether it was shown.
bool Hide(const Ref<SceneObject>& model) {
    // Read before the switch-off, as RestoreWeapons later brings back just the models that were
    // shown here.
    const bool shown = model && model->IsActive();
    SetActive(model, false);
    return shown;
}

}  // namespace

void PlayerHitReaction::OnCreate() {
    actionMaster = Object().Get<PlayerActionMaster>();
}

// Zones and waves.

void PlayerHitReaction::OnTriggerEnter(Collider& other) {
    log::Info("Trigger hit by: {}", other.Object().name);
    const std::string& tag = other.Object().tag;
    // A wave is handled ahead of the latch, so it can knock the player down even while a stall
    // zone holds _Hit. The point of its collider nearest to the player serves as the source of the
    // blow.
    if (tag == tags::kTsunami) OnHitByEnemy(other.ClosestPoint(Object().Position()));
    if (_Hit || !IsStallZone(tag)) return;
    _Hit = true;
    if (GameManager::Instance) OpenStall(*GameManager::Instance, tag);
}

void PlayerHitReaction::OnTriggerExit(Collider& other) {
    if (IsStallZone(other.Object().tag)) _Hit = false;
}

// The knock-down.

void PlayerHitReaction::OnHitByEnemy(Vec3 hitFrom) {
    // A second knock-down begun during the first would save the hand items in their hidden state,
    // and RestoreWeapons would then bring none of them back.
    if (CurrentSave().isTutotial || isDown) return;
    log::Info("[PlayerHitReaction] Player hit by enemy from {}", text::Vector(hitFrom));
    lastHitFrom = hitFrom;
    StartRoutine(CoHit(hitFrom));
}

void PlayerHitReaction::SetMovementEnabled(bool enabled) {
    if (CurrentSave().isTutotial) return;
    for (const auto& object : movementComponents) SetActive(object, enabled);
}

Routine PlayerHitReaction::CoHit(Vec3 hitFrom) {
    // Held by reference, so the check after the slide reads the instance as it is then, not as it
    // was at the hit.
    const auto& manager = GameManager::Instance;
    isDown = true;
    // OnCreate may have found none, so it is looked up again here. This must come before
    // PutWeaponsAway, which reaches the models through it.
    if (!actionMaster && manager) actionMaster = manager->playerActionMaster;
    if (!actionMaster) actionMaster = Object().Get<PlayerActionMaster>();
    SetMovementEnabled(false);
    PutWeaponsAway();
    Trigger(blowTriggerName);

    // Taken before the slide, so the drop below is given the place where the player was hit, not
    // where the slide ends.
    const Vec3 start = Object().Position();
    const Vec3 way = KnockBackDirection(Object(), hitFrom) * knockbackDistance;
    float covered = 0;
    // Each frame slides by the share newly due. With 0.2 s and 2 m, a frame of 0.05 s makes due
    // 0.25 and moves 0.5 m. Clamping due to 1 makes the shares add up to the whole distance, even
    // if the last frame overshoots. A duration of zero skips the loop, and with it the division.
    for (float t = 0; t < knockbackDuration;) {
        t += GetTime().delta;
        const float due = Clamp01(t / knockbackDuration);
        Slide(way * (due - covered));
        covered = due;
        co_await NextFrame{};
    }

    ShakeForKnockDown(*this);
    if (manager && manager->playerActionMaster) manager->playerActionMaster->DropCarriedGizmits(start);
    co_await Seconds{downDuration};

    Trigger(getUpTriggerName);
    RestoreWeapons();
    SetMovementEnabled(true);
    // Cleared last, so that no new hit can start before the weapons and movement are back.
    isDown = false;
}

/// Walls stop it. Going by offsets, a slide that a portal interrupts carries on at the far end.
void PlayerHitReaction::Slide(Vec3 offset) {
    const Vec3 target = Object().Position() + offset;
    if (RigidBody* body = Object().Get<RigidBody>()) {
        body->SlideTo(target);
    } else {
        Object().SetPosition(target);
    }
}

void PlayerHitReaction::Trigger(const std::string& name) {
    if (animator && !name.empty()) animator->SetTrigger(name);
}

void PlayerHitReaction::PutWeaponsAway() {
    if (animator) {
        savedLayerBase = animator->LayerWeight(pose::kBat);
        savedLayerSlap = animator->LayerWeight(pose::kSlap);
        savedLayerRod = animator->LayerWeight(pose::kRod);
        // Zeroed only after all three weights are saved.
        for (const int layer : {pose::kBat, pose::kSlap, pose::kRod}) animator->SetLayerWeight(layer, 0);
    }
    if (!actionMaster) return;
    savedBaseObjActive = Hide(actionMaster->BaseBallObj);
    savedSlapObjActive = Hide(actionMaster->slapHandObj);
    savedRodObjActive = Hide(actionMaster->fishingrodobj);
}

void PlayerHitReaction::RestoreWeapons() {
    if (animator) {
        animator->SetLayerWeight(pose::kBat, savedLayerBase);
        animator->SetLayerWeight(pose::kSlap, savedLayerSlap);
        animator->SetLayerWeight(pose::kRod, savedLayerRod);
    }
    if (!actionMaster) return;
    SetActive(actionMaster->BaseBallObj, savedBaseObjActive);
    SetActive(actionMaster->slapHandObj, savedSlapObjActive);
    SetActive(actionMaster->fishingrodobj, savedRodObjActive);
    if (!GameManager::Instance) return;
    // Each glow follows the saved flag of its model, so it comes on only if that item was out
    // before the fall.
    SetActive(GameManager::Instance->baseballglow, savedBaseObjActive);
    SetActive(GameManager::Instance->slaphandglow, savedSlapObjActive);
}

}  // namespace game
