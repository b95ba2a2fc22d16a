#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace game {

/// Knocks an enemy down when the player's swing lands, with its agent halted until it is up again.
class EnemyHitReaction final : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavAgent> agent;
    float knockbackDistance = 2;     ///< Metres.
    float knockbackDuration = 0.2f;  ///< Seconds.
    float downDuration = 1.5f;       ///< Seconds on the ground after the slide.

    void OnHit(engine::Vec3 attackerPosition);
    bool IsDown() const { return isDown; }
    /// Gets up. The fall's animation may call it ahead of time.
    void OnBlowFinished();

private:
    engine::Routine CoHit(engine::Vec3 attackerPosition);
    void SafeStopAgent();
    void SafeResumeAgent();
    void LetAgentDrive(bool driving);

    bool isDown = false;
};

}  // namespace game
