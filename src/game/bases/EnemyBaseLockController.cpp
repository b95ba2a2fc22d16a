/*
 * Rolls at intervals for a lock on an enemy base and opens it again when the time is up. OnUpdate
 * runs one of two clocks: lockTimer while locked, evalTimer while open. A roll passes from
 * EvaluateNow to EvaluateLockChance, which takes its chance from the best gizmit in the base's
 * slots. EvaluateNow clears evalTimer before rolling, so a lock won by a roll is followed by a
 * full open interval.
 */
#include "game/bases/EnemyBaseLockController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"

namespace game {

// Without a base the component switches itself off. A base of another kind only draws a warning,
// and the rolls go on.
void EnemyBaseLockController::OnCreate() {
    FindBase();
    if (!myBase) {
        engine::log::Error("[EnemyBaseLockController] No BaseController found in parent!");
        return SetEnabled(false);
    }
    if (!myBase->IsEnemyBase()) {
        engine::log::Warning(
            "[EnemyBaseLockController] Base is not Enemy. This script is meant for enemy bases only.");
    }
    UpdateVisuals();
}

void EnemyBaseLockController::OnUpdate(float dt) {
    if (isLocked) {
        lockTimer -= dt;
        if (lockTimer <= 0) Unlock();
    } else {
        evalTimer += dt;
        if (evalTimer >= evaluateInterval) EvaluateNow();
    }
}

// Any rarity besides Epic and Rare gives 0, which makes EvaluateLockChance skip the roll.
float EnemyBaseLockController::GetLockChanceFromRarity(GizmitRarity rarity) {
    if (rarity == GizmitRarity::Epic) return 40;
    return rarity == GizmitRarity::Rare ? 12 : 0;
}

void EnemyBaseLockController::EvaluateNow() {
    if (isLocked) return;
    evalTimer = 0;
    EvaluateLockChance();
}

void EnemyBaseLockController::EvaluateLockChance() {
    if (!myBase || myBase->slots.empty()) return;
    const std::optional<GizmitRarity> best = BestRarityHeld();
    if (!best) return Trace("No gizmits in enemy base, skipping lock.");

    // The cap only lowers the chance: Epic's 40 stays 40 under a cap of 50 but becomes 25 under a
    // cap of 25.
    const float chance = std::min(GetLockChanceFromRarity(*best), maxLockChance);
    if (chance <= 0) return Trace(fmt::format("Lock chance is 0% for rarity {}.", NameOf(*best)));

    const float roll = GetRandom().Range(0, 100);
    Trace(fmt::format("EvaluateLockChance → best={}, chance={}%, roll={}", NameOf(*best), chance, roll));
    // Strictly less, so with a chance of 40 a roll of 39.9 locks and a roll of 40 does not.
    if (roll < chance) Lock();
}

// The caller must have checked myBase. Empty and reserved slots are passed over, and the result is
// empty when no slot holds a gizmit.
std::optional<GizmitRarity> EnemyBaseLockController::BestRarityHeld() const {
    std::optional<GizmitRarity> best;
    for (const auto& slot : myBase->slots) {
        if (!slot || !slot->HoldsGizmit()) continue;
        const GizmitRarity rarity = slot->currentGizmit->rarity;
        if (!best || IsRarityHigher(rarity, *best)) best = rarity;
    }
    return best;
}

void EnemyBaseLockController::Lock() {
    SetLock(true, lockDuration);
    Trace(fmt::format("ENEMY BASE LOCKED for {} seconds.", lockDuration));
}

void EnemyBaseLockController::Unlock() {
    SetLock(false, 0);
    Trace("ENEMY BASE UNLOCKED.");
}

// Lock sets the default time first, so a positive duration has to replace it afterwards.
void EnemyBaseLockController::ForceLock(float duration) {
    Lock();
    if (duration > 0) lockTimer = duration;
}

void EnemyBaseLockController::Trace(std::string_view line) const {
    if (debugLogs) engine::log::Info("[EnemyBaseLockController] {}", line);
}

}  // namespace game
