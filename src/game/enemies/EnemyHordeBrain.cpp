/*
 * Arms the level's enemies and decides which of them strikes. OnStart lists them with random
 * traits and takes the decision to strike away from each one; every unpaused frame then changes
 * the weapons that are due and may send one attacker. A strike that starts takes a slot, which a
 * routine gives back after the attacker's cooldown. SetPaused passes a change of pause on to the
 * listed enemies.
 */
#include "game/enemies/EnemyHordeBrain.h"

#include "engine/scene/World.h"
#include "game/enemies/EnemyActionMaster.h"
#include "game/enemies/EnemyHitReaction.h"
#include "game/enemies/LevelState.h"
#include "game/enemies/SmartEnemyAI.h"
#include "game/level/GameManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLeastTrait = 0.6f;
constexpr float kGreatestTrait = 1.2f;
// Moves a score up to this much either way, so chance can reverse two enemies only when their
// scores are less than 0.2 apart.
constexpr float kScoreJitter = 0.1f;

}  // namespace

float EnemyHordeBrain::GetStealBoldness(const SmartEnemyAI* who) const {
    for (const EnemyUnit& unit : units) {
        // A null `who` could otherwise match a unit whose enemy is gone.
        if (who && unit.smartAI == who) return unit.stealBoldness;
    }
    return 1;
}

void EnemyHordeBrain::OnCreate() {
    if (Instance && Instance != this) {
        Object().Destroy();
    } else {
        Instance = this;
    }
}

void EnemyHordeBrain::OnStart() {
    DefaultToPlayer(player);
    BuildUnits();
}

void EnemyHordeBrain::OnUpdate(float /*dt*/) {
    if (AreEnemiesPaused()) return;
    DefaultToPlayer(player);
    UpdateWeapons();
    UpdateAttackCoordinator();
}

void EnemyHordeBrain::SetPaused(bool paused) {
    // Without a change nothing is passed on, so this method does not pause or resume the enemies
    // twice in a row.
    if (!GameManager::Instance || GameManager::Instance->PauseGame == paused) return;
    GameManager::Instance->PauseGame = paused;
    for (const EnemyUnit& unit : units) {
        if (!unit.smartAI) continue;
        if (paused) {
            unit.smartAI->PauseEnemy();
        } else {
            unit.smartAI->ResumeEnemy();
        }
    }
}

void EnemyHordeBrain::BuildUnits() {
    units.clear();
    for (SmartEnemyAI* enemy : GetWorld().FindAll<SmartEnemyAI>()) {
        EnemyUnit unit{.smartAI = enemy,
                       .action = enemy->Object().Get<EnemyActionMaster>(),
                       .hitReaction = enemy->Object().Get<EnemyHitReaction>(),
                       .attackAggression = GetRandom().Range(kLeastTrait, kGreatestTrait),
                       .stealBoldness = GetRandom().Range(kLeastTrait, kGreatestTrait)};
        ScheduleNextWeaponShuffle(unit);
        if (unit.action) {
            if (player) unit.action->target = player;
            // Left on, the enemy's own timer would also start strikes, outside the slots counted
            // here.
            unit.action->autoAttack = false;
        }
        units.push_back(unit);
    }
}

void EnemyHordeBrain::ScheduleNextWeaponShuffle(EnemyUnit& unit) {
    unit.nextWeaponShuffleTime =
        GetTime().now + GetRandom().Range(weaponShuffleIntervalMin, weaponShuffleIntervalMax);
}

void EnemyHordeBrain::UpdateWeapons() {
    for (EnemyUnit& unit : units) {
        if (!unit.action || !GetTime().HasReached(unit.nextWeaponShuffleTime)) continue;
        ScheduleNextWeaponShuffle(unit);
        // One draw is split into bands: with chances of 0.2 and 0.3, for instance, 0.1 means no
        // weapon, 0.4 the slap hand and 0.7 the bat, which takes whatever is left.
        const float draw = GetRandom().Value();
        if (draw < unarmedChance) {
            unit.action->DisableAllWeapons();
        } else if (draw < unarmedChance + slapChance) {
            unit.action->EquipSlapHand(false);
        } else {
            unit.action->EquipBaseBall(false);
        }
    }
}

void EnemyHordeBrain::UpdateAttackCoordinator() {
    if (!player || !GetTime().HasReached(nextGlobalAttackTime)) return;
    if (currentAttackers >= maxSimultaneousAttackers) return;

    EnemyActionMaster* attacker = ChooseAttacker();
    // A refused strike, on cooldown or out of range, leaves the count and the time alone, so the
    // choice is made again next frame.
    if (!attacker || !attacker->TryAttack()) return;
    ++currentAttackers;
    nextGlobalAttackTime = GetTime().now + globalAttackDecisionInterval;
    StartRoutine(ReleaseAttackerSlot(attacker->attackCooldown));
}

EnemyActionMaster* EnemyHordeBrain::ChooseAttacker() {
    EnemyActionMaster* choice = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (const EnemyUnit& unit : units) {
        if (!unit.action || !unit.action->IsActiveAndEnabled()) continue;
        if (unit.hitReaction && unit.hitReaction->IsDown()) continue;
        const float distance = glm::distance(unit.action->Object().Position(), player->Position());
        if (distance > playerAttackRadius) continue;

        const float nearness = 1 - Clamp01(distance / playerAttackRadius);
        // With both weights at 1, an aggression of 0.9 at half the radius scores 0.9 + 0.5 = 1.4
        // before the jitter.
        const float score = unit.attackAggression * aggressionWeight + nearness * distanceWeight +
                            GetRandom().Range(-kScoreJitter, kScoreJitter);
        if (score > bestScore) {
            bestScore = score;
            choice = unit.action.Get();
        }
    }
    return choice;
}

Routine EnemyHordeBrain::ReleaseAttackerSlot(float delay) {
    // The margin returns the slot only once the attacker's own cooldown is over: after 1.7 seconds
    // for a cooldown of 1.6.
    co_await Seconds{delay + EnemyActionMaster::kSlotMargin};
    currentAttackers = std::max(currentAttackers - 1, 0);
}

}  // namespace game
