/*
 * Keeps a simulated pose apart from the one the transform shows. Physics begins each step by
 * putting the simulated pose back, then advances it, and after the steps shows a blend of the last
 * two. Any difference between the transform and `shown` counts as a teleport, so the body writes
 * its poses through Place alone.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/BodyMover.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {

Quat RigidBody::Rotation() const {
    // When the object has been turned from outside, the transform's rotation is the newer one.
    return Object().Rotation() == shown.rotation ? current.rotation : Object().Rotation();
}

void RigidBody::MoveRotation(Quat rotation) {
    FollowTeleport();
    current.rotation = glm::normalize(rotation);
}

void RigidBody::SlideTo(Vec3 target) {
    FollowTeleport();
    Vec3 way = target - current.position;
    // With a duration of 1 the way itself serves as the velocity. It is a local copy, since Move
    // takes its motion by reference.
    Move(way, 1);
    // Otherwise Show would blend the slide in from the old position.
    previous.position = current.position;
}

void RigidBody::OnEnable() {
    previous = current = shown = Object().WorldPose();
    travel = acceleration = kZero;
    GetWorld().Use<Physics>();
    GetWorld().Use<Roster<RigidBody>>().Add(*this);
}

void RigidBody::OnDisable() {
    GetWorld().Use<Roster<RigidBody>>().Remove(*this);
}

void RigidBody::BeginStep() {
    FollowTeleport();
    previous = current;
    Place(current);
}

void RigidBody::Advance(float dt) {
    FollowTeleport();
    if (useGravity) acceleration += GetWorld().Use<Physics>().gravity;
    // Velocity changes before the move: from rest, 0.02 s of standard gravity give 0.196 m/s
    // downwards and a first way of about 4 mm.
    velocity += std::exchange(acceleration, kZero) * dt;
    Move(velocity, dt);
}

void RigidBody::Show(float fraction) {
    FollowTeleport();
    Place({Lerp(previous.position, current.position, fraction),
           Slerp(previous.rotation, current.rotation, fraction)});
}

void RigidBody::FollowTeleport() {
    const Pose pose = Object().WorldPose();
    if (pose.position != shown.position) {
        previous.position = current.position = pose.position;
        // A jump must not enter the triggers between its ends.
        travel = kZero;
    }
    if (pose.rotation != shown.rotation) previous.rotation = current.rotation = pose.rotation;
    shown = pose;
}

void RigidBody::Place(const Pose& pose) {
    Object().SetWorldPose(pose);
    // Read back rather than copied from `pose`, because FollowTeleport compares exactly and a
    // rounding difference would pass for a teleport.
    shown = Object().WorldPose();
}

void RigidBody::Move(Vec3& motion, float duration) {
    // Solid refreshes the collider's entry, so the object has to stand at the simulated pose
    // first.
    Place(current);
    ColliderEntry* solid = Solid();
    const Vec3 way =
        solid ? GetWorld().Use<Physics>().mover->Move(*solid, motion, duration) : motion * duration;
    current.position += way;
    travel += way;
    Place(current);
}

ColliderEntry* RigidBody::Solid() const {
    for (ColliderEntry& entry : GetWorld().Use<Physics>().colliders->Entries()) {
        if (entry.object != &Object() || entry.isTrigger) continue;
        entry.Refresh();
        if (entry.shape.radius > 0) return &entry;
    }
    return nullptr;
}

}  // namespace engine
