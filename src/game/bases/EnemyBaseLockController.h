#pragma once

#include <optional>

#include "game/bases/BaseLock.h"
#include "game/gizmits/GizmitRarity.h"

namespace game {

/// Locks a rival's base by chance: the rarer its best gizmit, the more often. It is not saved.
class EnemyBaseLockController final : public BaseLock {
public:
    float lockDuration = 30;     ///< Seconds.
    float evaluateInterval = 8;  ///< Open seconds between two rolls.
    float maxLockChance = 50;    ///< Percent.
    bool debugLogs = false;
    float evalTimer = 0;  ///< Open seconds since the last roll.

    static bool IsRarityHigher(GizmitRarity a, GizmitRarity b) { return a > b; }
    /// In percent.
    static float GetLockChanceFromRarity(GizmitRarity rarity);

    void EvaluateLockChance();
    /// Rolls at once, unless locked.
    void EvaluateNow();
    void Lock();
    void Unlock();
    /// For `lockDuration` when `duration` is not above 0.
    void ForceLock(float duration);
    void ForceUnlock() { Unlock(); }

private:
    void OnCreate() override;
    void OnUpdate(float dt) override;

    std::optional<GizmitRarity> BestRarityHeld() const;
    void Trace(std::string_view line) const;
};

}  // namespace game
