#pragma once

#include <string>

#include "engine/physics/ContactListener.h"
#include "game/player/locomotion/GenericBehaviour.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

namespace game {

/// Runs and jumps, taking its heading from the level's camera. Disabling it stops the player dead.
class MoveBehaviour final : public GenericBehaviour, public engine::ContactListener {
public:
    /// The gravities that bear on a rising jump, which therefore clears `jumpHeight` divided by this.
    static constexpr float kRisingGravity = 6;

    float runSpeed = 1;           ///< Metres per second; read from the save record at start only.
    float sprintSpeed = 2;        ///< Metres per second.
    float speedDampTime = 0.05f;  ///< Seconds, for the animator's "Speed".
    std::string jumpButton = "Jump";
    float jumpHeight = 1.5f;               ///< Metres that the take-off would clear under plain gravity.
    float jumpInertialForce = 10;          ///< Metres per second added to a running jump.
    float idleJumpAnimSpeed = 1.3f;        ///< The animator's speed at a standing take-off.
    float idleExtraGravityMultiplier = 2;  ///< The gravities that bear on a falling jump.
    float turnSpeedMultiplier = 5;         ///< How much faster an about-turn begins than a slight one.
    float groundStickiness = 20;           ///< Metres per second squared, downwards.
    float acceleration = 20;               ///< The rate, per second, at which the wanted speed is approached.
    float deceleration = 25;               ///< The same, towards a standstill.

    void LocalFixedUpdate(float dt) override;
    bool IsColliding() const { return isColliding; }

private:
    static constexpr engine::ParameterId jumpBool{"Jump"};

    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override { OnCollisionStay(collision); }
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision&) override { isColliding = false; }

    void Move(float h, float v, float dt);
    /// Returns the direction to move in.
    engine::Vec3 Turn(float h, float v, float dt);
    void TakeOff();
    void Fly();
    void Land();
    void SetFriction(float friction) const;
    engine::Vec3 Gravity() const;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::RigidBody> body;
    float speedSeeker = 0;
    bool jump = false;  ///< Asked for, or under way.
    bool isColliding = false;
    bool locomotionJump = false;  ///< The present jump began at a run.
    float defaultAnimSpeed = 1;
    float jumpCD = 0;  ///< Seconds before a landing counts.
};

}  // namespace game
