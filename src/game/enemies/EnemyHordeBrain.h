#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace game {

class EnemyActionMaster;
class EnemyHitReaction;
class SmartEnemyAI;

/// Commands the rivals that the level has on its first frame: it changes their weapons, chooses who may
/// strike the player, and holds them all while a panel is open.
class EnemyHordeBrain final : public engine::Component {
public:
    /// None in a scene without rivals.
    static inline engine::Ref<EnemyHordeBrain> Instance;

    engine::Ref<engine::SceneObject> player;    ///< The level's player, when unset.
    float playerAttackRadius = 6;               ///< Metres within which a rival is considered.
    float globalAttackDecisionInterval = 0.8f;  ///< Seconds between the starts of two strikes.
    int maxSimultaneousAttackers = 1;
    float weaponShuffleIntervalMin = 8;   ///< Seconds.
    float weaponShuffleIntervalMax = 16;  ///< Seconds.
    float unarmedChance = 0.3f;
    float slapChance = 0.4f;  ///< The rest is the bat's.
    float distanceWeight = 1;
    float aggressionWeight = 1;

    // Pauses are not counted: one resume ends them all.
    void PauseEnemies() { SetPaused(true); }
    void ResumeEnemies() { SetPaused(false); }

    void SetTarget(engine::SceneObject* newTarget) { player = newTarget; }
    /// 1 for an enemy that is not under its command.
    float GetStealBoldness(const SmartEnemyAI* who) const;
    /// Takes charge of the enemies that are active now. Its first frame does so.
    void BuildUnits();

private:
    struct EnemyUnit {
        engine::Ref<SmartEnemyAI> smartAI;
        engine::Ref<EnemyActionMaster> action;
        engine::Ref<EnemyHitReaction> hitReaction;
        float attackAggression = 1;
        float stealBoldness = 1;
        double nextWeaponShuffleTime = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float dt) override;

    void SetPaused(bool paused);
    void ScheduleNextWeaponShuffle(EnemyUnit& unit);
    void UpdateWeapons();
    void UpdateAttackCoordinator();
    EnemyActionMaster* ChooseAttacker();
    engine::Routine ReleaseAttackerSlot(float delay);

    std::vector<EnemyUnit> units;
    double nextGlobalAttackTime = 0;
    int currentAttackers = 0;
};

}  // namespace game
