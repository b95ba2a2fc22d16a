#include "game/player/locomotion/BasicBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

namespace game {

using namespace engine;

namespace {

constexpr float kAxisDampSeconds = 0.1f;
constexpr float kGroundReach = 0.2f;  ///< Metres below the feet that still count as standing.

}  // namespace

void BasicBehaviour::OnCreate() {
    anim = Object().Get<Animator>();
    rBody = Object().Get<RigidBody>();
    if (const Collider* collider = Object().Get<Collider>()) colExtents = collider->Bounds().Extents();
}

void BasicBehaviour::ReadInput() {
    const Input& input = GetWorld().Use<Input>();
    h = input.Axis(kHorizontalAxis);
    v = input.Axis(kVerticalAxis);
    sprint = input.Button(sprintButton);
}

void BasicBehaviour::OnUpdate(float dt) {
    ReadInput();
    // A short frame may see no fixed step. A press that no step has seen is kept for the next step, so that a
    // tap of a key within such frames still moves the body; a stick that a step has seen and that is let go
    // before the next is not, so that the body stops on the frame's own read.
    const bool moving = h != 0 || v != 0;
    const bool pressedSinceStep = !lastReadMoving || unstepped.h != 0 || unstepped.v != 0;
    if (!steppedThisFrame && moving && pressedSinceStep) unstepped = {h, v, sprint};
    lastReadMoving = moving;
    steppedThisFrame = false;
    if (!anim) return;
    anim->speed = locomotionSpeedMultiplier;
    anim->SetFloat(hFloat, h, kAxisDampSeconds, dt);
    anim->SetFloat(vFloat, v, kAxisDampSeconds, dt);
    anim->SetBool(groundedBool, IsGrounded());
}

void BasicBehaviour::OnFixedUpdate(float dt) {
    // A frame's input is settled before its fixed steps run, so the body answers the stick in the frame
    // that brings it: a frame late, a run on a slow screen would carry it most of a metre on.
    ReadInput();
    lastReadMoving = h != 0 || v != 0;
    if (h == 0 && v == 0 && (unstepped.h != 0 || unstepped.v != 0)) {
        h = unstepped.h;
        v = unstepped.v;
        sprint = unstepped.sprint;
    }
    unstepped = {};
    steppedThisFrame = true;
    if (RunInCharge(&GenericBehaviour::LocalFixedUpdate, dt) || IsOverriding() || !rBody) return;
    rBody->useGravity = true;
    Repositioning();
}

bool BasicBehaviour::IsRunningAsCurrent(const Ref<GenericBehaviour>& behaviour) const {
    return behaviour && behaviour->IsActiveAndEnabled() && IsCurrentBehaviour(behaviour->GetBehaviourCode());
}

bool BasicBehaviour::RunInCharge(void (GenericBehaviour::*step)(float), float dt) {
    const bool overridden = behaviourLocked == 0 && IsOverriding();
    const Behaviours& candidates = overridden ? overridingBehaviours : behaviours;
    bool ran = false;
    // By position, as a behaviour may change the list in its step.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Ref<GenericBehaviour> behaviour = candidates[i];
        if (!behaviour || !(overridden || IsRunningAsCurrent(behaviour))) continue;
        ran = true;
        ((*behaviour).*step)(dt);
    }
    return ran;
}

void BasicBehaviour::RegisterBehaviour(BehaviourCode code) {
    if (currentBehaviour == defaultBehaviour) currentBehaviour = code;
}

void BasicBehaviour::UnregisterBehaviour(BehaviourCode code) {
    if (currentBehaviour == code) currentBehaviour = defaultBehaviour;
}

void BasicBehaviour::OverrideWithBehaviour(GenericBehaviour& behaviour) {
    if (IsOverriding(&behaviour)) return;
    if (!IsOverriding()) {
        for (const auto& other : behaviours) {
            if (IsRunningAsCurrent(other)) other->OnOverride();
        }
    }
    overridingBehaviours.emplace_back(behaviour);
}

void BasicBehaviour::RevokeOverridingBehaviour(const GenericBehaviour& behaviour) {
    std::erase(overridingBehaviours, &behaviour);
}

bool BasicBehaviour::IsOverriding(const GenericBehaviour* behaviour) const {
    return std::ranges::any_of(
        overridingBehaviours, [&](const auto& other) { return other && (!behaviour || other == behaviour); });
}

void BasicBehaviour::LockTempBehaviour(BehaviourCode code) {
    if (behaviourLocked == 0) behaviourLocked = code;
}

void BasicBehaviour::UnlockTempBehaviour(BehaviourCode code) {
    if (behaviourLocked == code) behaviourLocked = 0;
}

bool BasicBehaviour::CanSprint() const {
    const auto allows = [](const auto& behaviour) { return !behaviour || behaviour->AllowSprint(); };
    return std::ranges::all_of(behaviours, allows) && std::ranges::all_of(overridingBehaviours, allows);
}

void BasicBehaviour::Repositioning() {
    if (lastDirection == kZero || !rBody) return;
    lastDirection.y = 0;
    rBody->MoveRotation(Slerp(rBody->Rotation(), LookRotation(lastDirection), turnSmoothing));
}

bool BasicBehaviour::IsGrounded() const {
    const float radius = colExtents.x;
    const Vec3 from = Object().Position() + kUp * (2 * radius);
    return GetWorld()
        .Use<Physics>()
        .SphereCast(from, radius, -kUp, radius + kGroundReach, groundLayers)
        .has_value();
}

}  // namespace game
