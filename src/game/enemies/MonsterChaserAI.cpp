/*
 * Runs a state machine for a monster that patrols, chases, strikes and rests. While it has an
 * agent, a frame first lifts the body back to minZ, then lets the state set the agent's goal, and
 * last derives the animation speed and the turn from what the agent is doing. The walking itself
 * comes from PatrolAgent, whose point list, hasTarget and patrolWaitTimer the states share. A
 * chase ends in Cooldown whether it struck or lost its reason, and Cooldown leads back to Patrol.
 */
#include "game/enemies/MonsterChaserAI.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/enemies/EnemyActionMaster.h"
#include "game/enemies/LevelState.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"

namespace game {

using namespace engine;

namespace {

constexpr int kAttemptsPerPoint = 4;
constexpr float kLeastAnimatedSpeed = 0.01f;  ///< Metres per second.

}  // namespace

void MonsterChaserAI::OnStart() {
    agent = Object().Get<NavAgent>();
    animator = Object().GetInChildren<Animator>();
    if (!agent) return;

    // HandleRotation turns the body, so the agent must not turn it as well.
    agent->updateRotation = false;
    agent->stoppingDistance = 0;
    agent->autoBraking = false;
    agent->acceleration = accel;
    agent->angularSpeed = 1200;
    agent->speed = walkSpeed;
    agent->updatePosition = true;

    RefreshBoundary();
    BuildPatrolPoints();
    PickNextPatrolPoint();
    state = State::Patrol;
}

void MonsterChaserAI::OnUpdate(float dt) {
    if (!agent) return;
    RefreshBoundary();
    EnforceBoundary();
    UpdateState(dt);
    UpdateAnimations();
    HandleRotation(dt);
}

void MonsterChaserAI::RefreshBoundary() {
    if (boundaryRef) boundaryX = boundaryRef->Position().x;
}

void MonsterChaserAI::EnforceBoundary() {
    if (Object().Position().z >= minZ) return;
    Object().SetPosition(RaisedToMinZ(Object().Position()));
    // A path that leads below minZ would pull the body down again in the next frame, so its goal
    // is raised too.
    if (agent->HasPath()) agent->SetDestination(RaisedToMinZ(agent->Destination()));
}

Vec3 MonsterChaserAI::RaisedToMinZ(Vec3 point) const {
    return {point.x, point.y, std::max(point.z, minZ)};
}

Vec3 MonsterChaserAI::ClampedToAllowedArea(Vec3 point) const {
    // With boundaryX = 10 and sidePadding = 0.5, the left side turns x = 12 into 9.5 and leaves x
    // = 3 alone; the right side turns 3 into 10.5.
    point.x = stayLeftSide ? std::min(point.x, boundaryX - sidePadding)
                           : std::max(point.x, boundaryX + sidePadding);
    return RaisedToMinZ(point);
}

void MonsterChaserAI::BuildPatrolPoints() {
    patrolPoints.clear();
    FillPatrolPoints(kAttemptsPerPoint, [this](Vec3 point) { return ClampedToAllowedArea(point); });
}

void MonsterChaserAI::PickNextPatrolPoint() {
    WalkToNextPoint(walkSpeed);
    if (!hasTarget) state = State::Idle;
}

// UpdateChase asks this again in each frame of a chase, so a player who stops carrying or steps
// back over the line ends it.
bool MonsterChaserAI::ShouldChasePlayer() {
    DefaultToPlayer(player);
    if (!player || player->LocalPosition().z < kChaseLine) return false;
    const auto& manager = GameManager::Instance;
    if (!manager || !manager->playerActionMaster || !manager->playerActionMaster->IsCarrying()) return false;
    return Object().Position().z >= minZ;
}

void MonsterChaserAI::UpdateState(float dt) {
    switch (state) {
        case State::Idle:
        case State::Patrol:
            if (ShouldChasePlayer()) {
                StartChase();
            } else if (state == State::Idle) {
                state = State::Patrol;
            } else {
                UpdatePatrol(dt);
            }
            break;
        case State::Chase: UpdateChase(); break;
        case State::Cooldown:
            // The player is not looked for here, so a rest runs its full length before another
            // chase can start.
            idleTimer += dt;
            if (idleTimer >= postAttackIdleTime) ReturnToPatrol();
            break;
    }
}

void MonsterChaserAI::UpdatePatrol(float dt) {
    if (!hasTarget) {
        PickNextPatrolPoint();
    } else if (ReachedDestination()) {
        Halt();
        patrolWaitTimer = 0;
        // The next frame then picks another point; patrolWaitTime plays no part after a proper
        // arrival.
        hasTarget = false;
    } else if (!agent->HasPath() || IsNearDestination()) {
        // It cannot settle on this point, and gives it up after a while.
        patrolWaitTimer += dt;
        if (patrolWaitTimer < patrolWaitTime) return;
        patrolWaitTimer = 0;
        PickNextPatrolPoint();
    }
}

void MonsterChaserAI::UpdateChase() {
    if (!ShouldChasePlayer()) {
        StartCooldown();
        return;
    }
    Run();
    const Vec3 destination = RaisedToMinZ(player->Position());
    agent->SetDestination(destination);
    if (glm::distance(Object().Position(), destination) > attackRadius) return;

    Halt();
    if (enemyActionMaster) enemyActionMaster->TryAttack();
    StartCooldown();
}

void MonsterChaserAI::UpdateAnimations() {
    if (!animator) return;
    const float speed = glm::length(agent->Velocity());
    // A runSpeed of zero or less would spoil the division below. Walking at 3.5 with a runSpeed of
    // 10 gives 0.35.
    const bool standing = agent->isStopped || speed < kLeastAnimatedSpeed || runSpeed <= 0;
    animator->SetFloat(kSpeedParameter, standing ? 0 : speed / runSpeed);
}

void MonsterChaserAI::Run() {
    agent->speed = runSpeed;
    agent->acceleration = accel;
    agent->isStopped = false;
}

void MonsterChaserAI::StartChase() {
    state = State::Chase;
    Run();
    SetWarning(true);
}

void MonsterChaserAI::StartCooldown() {
    idleTimer = 0;
    state = State::Cooldown;
    Halt();
    SetWarning(false);
}

void MonsterChaserAI::ReturnToPatrol() {
    state = State::Patrol;
    // Half of 200 gives 100, until Run sets the full value for the next chase.
    agent->acceleration = accel * 0.5f;
    PickNextPatrolPoint();
    SetWarning(false);
}

void MonsterChaserAI::SetWarning(bool active) {
    if (GameManager::Instance) SetActive(GameManager::Instance->WarningImage, active);
}

}  // namespace game
