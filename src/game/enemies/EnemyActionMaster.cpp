/*
 * Runs a strike from the decision to the hit. TryAttack, called by the enemy's own timer or by
 * EnemyHordeBrain, starts the cooldown and the animation, and DelayedHitImpact later looks for
 * whoever is then in reach. In between, isAttacking keeps the body turning to the target. Hold
 * keeps the weapon flags, models and animation layers in step, and the flags choose the strike.
 * Self-decided strikes share one count of attackers over all instances.
 */
#include "game/enemies/EnemyActionMaster.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "game/enemies/LevelState.h"
#include "game/player/EnemyHitReceiver.h"
#include "game/sound/AudioManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kDecisionReach = 1.5f;  ///< Of the attack range.
constexpr float kSameSpot = 0.0001f;    ///< Square metres.

}  // namespace

bool EnemyActionMaster::TryAttack() {
    // lastAttackTime starts at -999, so the first strike waits for no cooldown.
    if (!target || !GetTime().HasReached(lastAttackTime + attackCooldown)) return false;
    if (DistanceToTarget() > attackRange) return false;

    lastAttackTime = GetTime().now;
    isAttacking = true;
    RotateTowardsTarget();
    if (animator) PlayStrike();
    StartRoutine(DelayedHitImpact());
    return true;
}

void EnemyActionMaster::SetWeaponLayers(float baseBallWeight, float slapHandWeight) {
    if (!animator) return;
    animator->SetLayerWeight(baseBallLayerIndex, baseBallWeight);
    animator->SetLayerWeight(slapHandLayerIndex, slapHandWeight);
}

void EnemyActionMaster::SetAllWeaponsInactive() {
    SetActive(baseBallObj, false);
    SetActive(slapHandObj, false);
}

void EnemyActionMaster::OnCreate() {
    if (!animator) animator = Object().GetInChildren<Animator>();
    if (!facingRoot) facingRoot = Object();
    SetAllWeaponsInactive();
    SetWeaponLayers(0, 0);
}

void EnemyActionMaster::OnStart() {
    DefaultToPlayer(target);
    DisableAllWeapons();
}

void EnemyActionMaster::OnUpdate(float /*dt*/) {
    DefaultToPlayer(target);
    if (isAttacking) RotateTowardsTarget();
    if (autoAttack) AutoAttackTick();
}

void EnemyActionMaster::Hold(bool bat, bool slapHand) {
    hasBaseBallBat = bat;
    hasSlapHand = slapHand;
    SetActive(baseBallObj, bat);
    SetActive(slapHandObj, slapHand);
    SetWeaponLayers(bat ? 1 : 0, slapHand ? 1 : 0);
}

float EnemyActionMaster::DistanceToTarget() const {
    return glm::distance(Object().Position(), target->Position());
}

void EnemyActionMaster::PlayStrike() {
    if (hasBaseBallBat) {
        // A trigger left pending from the other weapon could otherwise play its strike as well.
        animator->ResetTrigger(slapTriggerName);
        animator->SetTrigger(hitTriggerName);
        PlayEffect("base_ball_hit");
    } else if (hasSlapHand) {
        animator->ResetTrigger(hitTriggerName);
        animator->SetTrigger(slapTriggerName);
        PlayEffect("slap_hit");
    } else {
        animator->SetTrigger(hitTriggerName);
    }
}

Routine EnemyActionMaster::DelayedHitImpact() {
    co_await Seconds{hitImpactDelay};
    isAttacking = false;

    const Vec3 position = Object().Position();
    // The sphere sits one metre ahead and one up, so with a range of 2.5 it reaches 3.5 metres
    // ahead, but also 1.5 behind.
    const Vec3 center = position + Object().Forward() + kUp;
    const auto& touched = GetWorld().Use<Physics>().OverlapSphere(center, attackRange, playerLayer);
    // The search for the nearest below needs at least one element.
    if (touched.empty()) co_return;
    const Collider* struck = std::ranges::min(
        touched, {}, [&](const Collider* each) { return glm::distance(center, each->Object().Position()); });
    struck->Object().ForEach<EnemyHitReceiver>(
        [&](EnemyHitReceiver& receiver) { receiver.OnHitByEnemy(position); });
}

void EnemyActionMaster::RotateTowardsTarget() {
    if (!target || !facingRoot) return;
    const Vec3 direction = Flattened(target->Position() - facingRoot->Position());
    // Within a centimetre there is no usable direction left to normalise.
    if (LengthSquared(direction) < kSameSpot) return;
    facingRoot->SetRotation(Slerp(facingRoot->Rotation(), LookRotation(Normalized(direction)),
                                  GetTime().delta * rotateTowardsTargetSpeed));
}

void EnemyActionMaster::AutoAttackTick() {
    if (!target || !GetTime().HasReached(nextDecisionTime)) return;
    // Set before the tests below, so a refused decision also waits out the interval.
    nextDecisionTime = GetTime().now + decisionInterval;

    // By default the chance is drawn within 1.5 * 2.5 = 3.75 metres, but TryAttack still refuses
    // beyond 2.5.
    if (DistanceToTarget() > kDecisionReach * attackRange) return;
    if (currentAttackers >= maxSimultaneousAttackers || GetRandom().Value() > attackChancePerCheck) return;
    // Only a strike that has started takes a slot, by default for 1.6 + 0.1 = 1.7 seconds.
    if (TryAttack()) StartRoutine(HoldAttackerSlot(attackCooldown + kSlotMargin));
}

Routine EnemyActionMaster::HoldAttackerSlot(float seconds) {
    // The count outlives the level, so the slot must also come back when the routine is cut short.
    struct Slot {
        Slot() { ++currentAttackers; }
        ~Slot() { --currentAttackers; }
    } const slot;
    co_await Seconds{seconds};
}

}  // namespace game
