/*
 * Turns a landed swing into a slide, a fall and a wait on the ground, with the agent's hold on the
 * object released. CoHit runs the whole course and ends in OnBlowFinished, the way back up, and
 * isDown keeps a second knock-down from starting meanwhile. An agent that gets control back during
 * a pause of the enemies stays halted.
 */
#include "game/enemies/EnemyHitReaction.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"
#include "game/enemies/LevelState.h"
#include "game/player/KnockBack.h"
#include "game/player/PoseLayers.h"

namespace game {

using namespace engine;

namespace {

constexpr float kMeshSearchRadius = 1.5f;  ///< Metres.

}  // namespace

void EnemyHitReaction::OnHit(Vec3 attackerPosition) {
    if (animator) animator->SetLayerWeight(pose::kCarry, 0);
    if (!isDown) StartRoutine(CoHit(attackerPosition));
}

void EnemyHitReaction::OnBlowFinished() {
    SafeResumeAgent();
    isDown = false;
}

Routine EnemyHitReaction::CoHit(Vec3 attackerPosition) {
    isDown = true;
    SafeStopAgent();

    const Vec3 start = Object().Position();
    Vec3 end = start + KnockBackDirection(Object(), attackerPosition) * knockbackDistance;
    if (agent) end = agent->ReachTowards(end);  // Or it would get up beyond a wall or a shut gate.
    // A duration of 0 skips the loop, so nothing is divided by zero and there is no slide.
    for (float t = 0; t < knockbackDuration;) {
        t += GetTime().delta;
        Object().SetPosition(Lerp(start, end, t / knockbackDuration));
        co_await NextFrame{};
    }
    // The slide moved the object without its agent, which has to be brought along before it drives
    // again.
    if (agent && agent->IsEnabled()) {
        agent->Warp(Object().Position());
        agent->SetNextPosition(Object().Position());
    }

    if (animator) animator->SetTrigger("Blow");
    ShakeForKnockDown(*this);
    co_await Seconds{downDuration};
    OnBlowFinished();
}

void EnemyHitReaction::SafeStopAgent() {
    if (agent && agent->IsEnabled()) LetAgentDrive(false);
}

void EnemyHitReaction::SafeResumeAgent() {
    if (!agent) return;
    if (!agent->IsEnabled()) {
        const auto place =
            GetWorld().Use<Navigation>().SamplePosition(Object().Position(), kMeshSearchRadius);
        // With no mesh within 1.5 metres the agent stays disabled, though the enemy still counts
        // as up.
        if (!place) return;
        agent->SetEnabled(true);
        agent->Warp(*place);
    }
    LetAgentDrive(true);
}

void EnemyHitReaction::LetAgentDrive(bool driving) {
    if (!agent->IsOnNavMesh()) return;
    agent->isStopped = !driving || AreEnemiesPaused();  // The end of a pause lets it walk on.
    agent->updatePosition = agent->updateRotation = driving;
}

}  // namespace game
