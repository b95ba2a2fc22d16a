/*
 * Turns the player's input into the velocity of the rigid body, on the ground and in a jump. A
 * jump press is caught in the frame update and kept in `jump` until a fixed step finds ground.
 * LocalFixedUpdate first sets the running velocity in Move, then either starts a jump or adjusts
 * that velocity to the jump under way. The animator's jump flag and the manager's lock mark a jump
 * from TakeOff to Land.
 */
#include "game/player/locomotion/MoveBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerUtilityScript.h"
#include "game/player/locomotion/BasicBehaviour.h"

namespace game {

using namespace engine;

namespace {

constexpr float kRestingInputSquared = 0.01f;
constexpr float kNegligibleSquared = 0.001f;
constexpr float kFullInput = 0.9f;
// At 50 steps a second dt is 0.02 and dt * 50 is 1, so `turnSmoothing` then applies unscaled.
constexpr float kTurnStepsPerSecond = 50;  ///< The step rate that `turnSmoothing` is given for.
constexpr float kRunningAnimSpeed = 0.1f;  ///< The animator's "Speed" above which a jump is a running one.
constexpr float kShortestJumpSeconds = 0.15f;
constexpr float kLandingRise = 0.1f;  ///< Metres per second upwards at which a jump may already land.
constexpr float kWallNormalY = 0.1f;

/// None without a level camera.
Vec3 CameraHeading() {
    const auto& manager = GameManager::Instance;
    return manager && manager->mainCamera ? Normalized(Flattened(manager->mainCamera->Object().Forward()))
                                          : kZero;
}

}  // namespace

void MoveBehaviour::OnStart() {
    // On this early return `body` stays null, which OnUpdate and OnDisable test, and the manager
    // gets no subscription.
    if (!behaviourManager || !behaviourManager->GetAnim() || !behaviourManager->GetRigidBody()) {
        log::Error("[MoveBehaviour] {} needs a behaviour manager, an animator and a rigid body.",
                   Object().name);
        return;
    }
    anim = behaviourManager->GetAnim();
    body = behaviourManager->GetRigidBody();
    anim->SetBool(BasicBehaviour::groundedBool, true);
    anim->applyRootMotion = false;
    runSpeed = static_cast<float>(PlayerUtilityScript::SavedSpeed());
    behaviourManager->SubscribeBehaviour(*this);
    behaviourManager->RegisterDefaultBehaviour(behaviourCode);
    // Ground running uses this copy, so a later change of `runSpeed` reaches just the speed limit
    // in Fly.
    speedSeeker = runSpeed;
    defaultAnimSpeed = anim->speed;
}

void MoveBehaviour::OnUpdate(float dt) {
    if (!body) return;
    const bool inCharge =
        behaviourManager->IsCurrentBehaviour(behaviourCode) && !behaviourManager->IsOverriding();
    // A press lasts one frame, which may contain no fixed step, so it is kept. One made in a fall
    // takes off at the first grounded step; one made during a jump is cleared by Land.
    if (inCharge && GetWorld().Use<Input>().ButtonDown(jumpButton)) jump = true;
    if (jumpCD > 0) jumpCD -= dt;
}

void MoveBehaviour::OnDisable() {
    if (!body || !anim || !behaviourManager) return;
    // Without the extra gravity of a jump, its upward speed would carry the body six times as high.
    body->velocity = kUp * std::min(body->velocity.y, 0.0f);
    anim->SetFloat(speedFloat, 0);
    behaviourManager->SetLastDirection(kZero);
    // A jump cut short would otherwise leave the manager locked and the animator in its jump.
    Land();
}

void MoveBehaviour::OnCollisionStay(const Collision& collision) {
    isColliding = true;
    const bool current = behaviourManager && behaviourManager->IsCurrentBehaviour(behaviourCode);
    if (current && collision.normal.y <= kWallNormalY) SetFriction(0);
}

void MoveBehaviour::LocalFixedUpdate(float dt) {
    Move(behaviourManager->GetH(), behaviourManager->GetV(), dt);
    if (anim->GetBool(jumpBool)) {
        Fly();
    } else if (jump && behaviourManager->IsGrounded()) {
        TakeOff();
    }
}

// Running.

void MoveBehaviour::Move(float h, float v, float dt) {
    const float inputSquared = h * h + v * v;
    if (behaviourManager->IsGrounded()) {
        body->useGravity = true;
        // A jump asked for or under way is exempt, since the cap on upward speed and the downward
        // pull would work against it.
        if (!jump && !anim->GetBool(jumpBool)) {
            body->velocity.y = std::min(body->velocity.y, 0.0f);
            body->AddAcceleration(-kUp * groundStickiness);
            SetFriction(inputSquared > kRestingInputSquared ? 0 : 1);
        }
    }

    const Vec3 direction = Turn(h, v, dt);
    // Both axes at 1 give a length of 1.41, capped to 1 so that a diagonal run is no faster.
    const float push = std::min(std::sqrt(inputSquared), 1.0f);
    const float speed = behaviourManager->IsSprinting() ? sprintSpeed : push * speedSeeker;
    // The animator gets the squared input, not a speed: a half-pushed stick tends to 0.25, the
    // figure that TakeOff compares with 0.1.
    anim->SetFloat(speedFloat, inputSquared, speedDampTime, dt);

    const Vec3 target = LengthSquared(direction) > kNegligibleSquared ? Normalized(direction) * speed : kZero;
    const float rate = LengthSquared(target) > kNegligibleSquared ? acceleration : deceleration;
    // With a rate of 20 and a dt of 0.02, a step closes 0.4 of the gap: from rest towards 10 the
    // speed goes 4, 6.4, 7.84. Vertical speed stays out of the blend.
    body->velocity = Lerp(Flattened(body->velocity), target, rate * dt) + kUp * body->velocity.y;
}

Vec3 MoveBehaviour::Turn(float h, float v, float dt) {
    const Vec3 forward = CameraHeading();
    const Vec3 right{forward.z, 0, -forward.x};
    const Vec3 direction = forward * v + right * h;

    if (behaviourManager->IsMoving() && direction != kZero) {
        const Quat target = LookRotation(direction);
        const float sharpness = Clamp01(AngleBetween(body->Rotation(), target) / 180);
        // With the default settings the share is 0.06 for a slight turn, 0.18 at 90 degrees and
        // 0.3 for an about-turn.
        const float share = Lerp(1.0f, turnSpeedMultiplier, sharpness) * behaviourManager->turnSmoothing;
        body->MoveRotation(Slerp(body->Rotation(), target, share * dt * kTurnStepsPerSecond));
        behaviourManager->SetLastDirection(direction);
    }
    if (std::abs(h) <= kFullInput && std::abs(v) <= kFullInput) behaviourManager->Repositioning();
    return direction;
}

// Jumping.

void MoveBehaviour::TakeOff() {
    behaviourManager->LockTempBehaviour(behaviourCode);
    anim->SetBool(jumpBool, true);
    // The ground test may still succeed just after take-off, so Fly accepts no landing for this
    // long.
    jumpCD = kShortestJumpSeconds;
    body->velocity.y = 0;
    locomotionJump = anim->GetFloat(speedFloat) > kRunningAnimSpeed;
    anim->speed = locomotionJump ? defaultAnimSpeed : idleJumpAnimSpeed;
    // The speed that clears height h is sqrt(2gh): 5.42 for a gravity of 9.81 and 1.5 metres.
    // Under the sixfold gravity of Fly it rises 0.25 metres.
    body->AddVelocityChange(kUp * std::sqrt(2 * std::abs(Gravity().y) * jumpHeight));
    if (locomotionJump) body->AddVelocityChange(Object().Forward() * jumpInertialForce);
    SetFriction(0);
}

void MoveBehaviour::Fly() {
    const float rise = body->velocity.y;
    // The body's own gravity supplies one share, hence the minus 1: a rise adds 5 to make 6.
    body->AddAcceleration(Gravity() * ((rise > 0 ? kRisingGravity : idleExtraGravityMultiplier) - 1));
    // Caps the horizontal speed, including the push from TakeOff: at a limit of 15, 20 becomes 15
    // and 8 stays.
    body->velocity = MoveTowards(kZero, Flattened(body->velocity), std::max(runSpeed, 0.01f)) + kUp * rise;
    if (rise > kLandingRise || jumpCD > 0 || !behaviourManager->IsGrounded()) return;
    anim->SetBool(BasicBehaviour::groundedBool, true);
    Land();
}

void MoveBehaviour::Land() {
    SetFriction(1);
    locomotionJump = false;
    jump = false;
    anim->SetBool(jumpBool, false);
    anim->speed = defaultAnimSpeed;
    behaviourManager->UnlockTempBehaviour(behaviourCode);
}

void MoveBehaviour::SetFriction(float friction) const {
    if (auto* capsule = Object().Get<CapsuleCollider>()) capsule->friction = friction;
}

Vec3 MoveBehaviour::Gravity() const {
    return GetWorld().Use<Physics>().gravity;
}

}  // namespace game
