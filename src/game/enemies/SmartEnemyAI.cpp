/*
 * Keeps a rival walking between bases and random points: it arrives, waits for patrolWaitTime and
 * sets off again. OnStart builds the points and starts the first walk; after that OnUpdate drives
 * the patrol, the animation, the turning and the stuck check, and skips them during the level's
 * pause. PauseEnemy and ResumeEnemy act on the agent's isStopped flag from outside, next to that
 * pause.
 */
#include "game/enemies/SmartEnemyAI.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/World.h"
#include "game/bases/BaseController.h"
#include "game/enemies/EnemyActionMaster.h"
#include "game/enemies/EnemyHitReaction.h"
#include "game/enemies/LevelState.h"
#include "game/player/PoseLayers.h"

namespace game {

using namespace engine;

namespace {

constexpr float kEntryReach = 3;  ///< Metres from a base's entry to the mesh.
constexpr int kAttemptsPerPoint = 3;

}  // namespace

void SmartEnemyAI::PauseEnemy() {
    // The path is not reset, so ResumeEnemy needs only to clear the flag; a rival that was waiting
    // at a point is stopped again by UpdatePatrol.
    if (agent) agent->isStopped = true;
    if (enemyActionMaster) enemyActionMaster->DisableAllWeapons();
}

void SmartEnemyAI::ResumeEnemy() {
    if (agent && !IsDown()) agent->isStopped = false;
}

void SmartEnemyAI::OnStart() {
    if (!agent) agent = Object().Get<NavAgent>();
    if (!animator) animator = Object().GetInChildren<Animator>();
    if (agent) ConfigureAgent();
    // The move has to precede BuildPatrolPoints, which may fall back on the own position, and the
    // first value of lastStuckPos.
    if (enemyBase) Object().SetPosition(enemyBase->Object().Position());

    BuildPatrolPoints();
    if (agent) PickNextPatrolPoint();

    lastStuckPos = Object().Position();
    enemyActionMaster = Object().Get<EnemyActionMaster>();
    hitReaction = Object().Get<EnemyHitReaction>();
}

void SmartEnemyAI::OnUpdate(float dt) {
    if (AreEnemiesPaused() || !agent) return;
    // Patrolling on would restart the halted agent, and turn the body where it lies.
    if (IsDown()) {
        UpdateAnimations();
        return;
    }
    UpdatePatrol(dt);
    UpdateAnimations();
    HandleRotation(dt);
    CheckStuck(dt);
}

void SmartEnemyAI::ConfigureAgent() {
    agent->updateRotation = false;
    agent->acceleration = 80;
    agent->angularSpeed = 1000;
    agent->stoppingDistance = 0.25f;
    agent->autoBraking = true;
    agent->speed = runSpeed;
    agent->updatePosition = true;
}

void SmartEnemyAI::BuildPatrolPoints() {
    patrolPoints.clear();
    if (useBasesAsPatrolPoints) {
        for (const BaseController* base : GetWorld().FindAll<BaseController>()) {
            Vec3 entry = base->EntryPosition();
            entry.x += GetRandom().Range(-randomOffset, randomOffset);
            entry.z += GetRandom().Range(-randomOffset, randomOffset);
            // An entry with no mesh within kEntryReach of its scattered place adds no point, which
            // leaves more room for random ones.
            if (const auto point = SampleMesh(entry, kEntryReach)) patrolPoints.push_back(*point);
        }
    }
    FillPatrolPoints(kAttemptsPerPoint);
}

void SmartEnemyAI::UpdatePatrol(float dt) {
    if (isWaitingAtPoint) {
        agent->isStopped = true;
        patrolWaitTimer += dt;
        if (patrolWaitTimer < patrolWaitTime) return;
        isWaitingAtPoint = false;
        patrolWaitTimer = 0;
        PickNextPatrolPoint();
    } else if (!hasTarget) {
        PickNextPatrolPoint();
    } else if (ReachedDestination()) {
        Halt();
        hasTarget = false;
        isWaitingAtPoint = true;
        patrolWaitTimer = 0;
    }
}

void SmartEnemyAI::UpdateAnimations() {
    if (!animator) return;
    animator->SetFloat(kSpeedParameter, runSpeed > 0 ? glm::length(agent->Velocity()) / runSpeed : 0);
    animator->SetLayerWeight(pose::kCarry, 0);
}

void SmartEnemyAI::CheckStuck(float dt) {
    stuckTimer += dt;
    if (stuckTimer < stuckCheckInterval) return;
    stuckTimer = 0;
    const float moved = glm::distance(lastStuckPos, Object().Position());
    lastStuckPos = Object().Position();
    // Moving 0.05 metres in a second with a path counts as stuck and brings a new point. A waiting
    // rival has had its path reset by Halt, so its standing does not count.
    if (agent->HasPath() && !agent->IsPathPending() && moved < stuckDistanceThreshold) PickNextPatrolPoint();
}

bool SmartEnemyAI::IsDown() const {
    return hitReaction && hitReaction->IsDown();
}

}  // namespace game
