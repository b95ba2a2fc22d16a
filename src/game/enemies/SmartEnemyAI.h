#pragma once

#include "game/enemies/PatrolAgent.h"

namespace game {

class BaseController;
class EnemyActionMaster;
class EnemyHitReaction;

/// Walks a rival from point to point, with a wait at each. It never steers towards the player.
class SmartEnemyAI final : public PatrolAgent {
public:
    engine::Ref<BaseController> enemyBase;  ///< Where it starts.
    bool useBasesAsPatrolPoints = true;
    float randomOffset = 1;               ///< Metres of scatter around a base's entry.
    float runSpeed = 6;                   ///< Metres per second.
    float stuckCheckInterval = 1;         ///< Seconds.
    float stuckDistanceThreshold = 0.1f;  ///< Metres in one interval.

    /// Stops and puts the weapons away.
    void PauseEnemy();
    /// Walks on, still unarmed.
    void ResumeEnemy();

private:
    void OnStart() override;
    void OnUpdate(float dt) override;

    void ConfigureAgent();
    void BuildPatrolPoints();
    void PickNextPatrolPoint() { WalkToNextPoint(runSpeed); }
    void UpdatePatrol(float dt);
    void UpdateAnimations();
    void CheckStuck(float dt);
    bool IsDown() const;

    bool isWaitingAtPoint = false;
    engine::Vec3 lastStuckPos = engine::kZero;
    float stuckTimer = 0;
    engine::Ref<EnemyActionMaster> enemyActionMaster;
    engine::Ref<EnemyHitReaction> hitReaction;
};

}  // namespace game
