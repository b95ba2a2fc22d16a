/*
 * Keeps an object and its walker in the crowd together. An empty slot means that the agent is off
 * the mesh: queries then fall back on the object or on zero, and the destination waits until
 * PlaceAt finds a slot and plans again. In a step, Steer sets the gait before the crowd moves, and
 * MoveObject carries the result over to the object afterwards.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Crowd.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kArrivalSlack = 0.02f;       ///< Metres.
constexpr float kLeastTurningSpeed = 0.05f;  ///< Metres per second.

}  // namespace

void NavAgent::SetDestination(Vec3 point) {
    // Must come first, or the path of an object that was just moved would start from its old
    // place.
    FollowObject();
    destination = point;
    Plan();
}

void NavAgent::ResetPath() {
    destination.reset();
    Plan();
}

Vec3 NavAgent::ReachTowards(Vec3 point) const {
    return slot ? GetCrowd().ReachTowards(*slot, point) : point;
}

Vec3 NavAgent::Velocity() const {
    return slot ? GetCrowd().Velocity(*slot) : kZero;
}

Vec3 NavAgent::DesiredVelocity() const {
    return slot ? GetCrowd().DesiredVelocity(*slot) : kZero;
}

bool NavAgent::Warp(Vec3 point) {
    // Drops the old velocity, which PlaceAt would otherwise carry over.
    Leave();
    PlaceAt(point);
    PutObjectAt(slot ? NextPosition() : point);
    return IsOnNavMesh();
}

Vec3 NavAgent::NextPosition() const {
    return slot ? GetCrowd().Position(*slot) : Object().Position();
}

void NavAgent::SetNextPosition(Vec3 point) {
    PlaceAt(point);
    if (slot && updatePosition) PutObjectAt(NextPosition());
}

void NavAgent::OnEnable() {
    GetWorld().Use<Roster<NavAgent>>().Add(*this);
    lastObjectPosition = Object().Position();
    PlaceAt(lastObjectPosition);
}

void NavAgent::OnDisable() {
    GetWorld().Use<Roster<NavAgent>>().Remove(*this);
    destination.reset();
    Leave();
}

Crowd& NavAgent::GetCrowd() const {
    return *GetWorld().Use<Navigation>().crowd;
}

void NavAgent::PlaceAt(Vec3 point) {
    if (!IsActiveAndEnabled() || !GetWorld().Use<Navigation>().crowd) return;
    // Read before Leave, since the velocity is zero without a slot.
    const Vec3 velocity = Velocity();
    Leave();
    slot = GetCrowd().Add(point, passesGates);
    if (slot) GetCrowd().SetVelocity(*slot, velocity);
    Plan();
}

void NavAgent::Leave() {
    if (slot) GetCrowd().Remove(*slot);
    slot.reset();
    remainingDistance = 0;
}

void NavAgent::Plan() {
    if (!slot) return;
    if (destination) {
        GetCrowd().Plan(*slot, *destination, passesGates);
    } else {
        GetCrowd().ClearPath(*slot);
    }
    remainingDistance = GetCrowd().RemainingDistance(*slot);
}

void NavAgent::FollowObject() {
    const Vec3 position = Object().Position();
    if (std::exchange(lastObjectPosition, position) != position) PlaceAt(position);
}

void NavAgent::Steer(float dt) {
    if (!slot) return;
    const float toGo = remainingDistance - stoppingDistance;
    // Dividing by dt keeps a step from overshooting: 0.05 metres in 0.02 seconds allows 2.5 metres
    // per second. Under autoBraking, acceleration 8 with 0.5 metres left allows sqrt(4) = 2, which
    // takes 2 * 2 / (2 * 8) = 0.25 metres to shed, half of what is left.
    float pace = std::min(speed, toGo / dt);
    if (isStopped || !updatePosition || toGo <= kArrivalSlack) {
        pace = 0;
    } else if (autoBraking) {
        // Half the braking is kept in hand, since the speed follows a step late.
        pace = std::min(pace, std::sqrt(acceleration * toGo));
    }
    // It shrinks on arrival, so that several agents can reach one spot.
    const float room = destination ? std::min(radius, remainingDistance / 4) : radius;
    // A radius of 0.5 shrinks over the last 2 metres, to 0.25 at 1 metre, and stops at 0.01.
    GetCrowd().SetGait(*slot, {std::max(room, kArrivalSlack / 2), pace, acceleration});
    if (!updatePosition) GetCrowd().SetVelocity(*slot, kZero);
    stepStart = NextPosition();
}

void NavAgent::MoveObject(float dt) {
    if (!slot) return;
    remainingDistance = GetCrowd().RemainingDistance(*slot);
    if (updatePosition) {
        PutObjectAt(NextPosition());
    } else if (glm::distance(NextPosition(), stepStart) > 1e-4f) {
        PlaceAt(Object().Position());  // Another agent has shoved it.
    }

    // If PlaceAt found no slot, the velocity is zero and the turn is skipped.
    const Vec3 heading = Flattened(Velocity());
    if (!updateRotation || glm::length(heading) < kLeastTurningSpeed) return;
    const Quat wanted = LookRotation(heading);
    const float angle = AngleBetween(Object().Rotation(), wanted);
    // At 120 degrees per second, 0.02 seconds turn 2.4 degrees, a tenth of an angle of 24. The
    // check avoids dividing by zero.
    if (angle > 0) Object().SetRotation(Slerp(Object().Rotation(), wanted, angularSpeed * dt / angle));
}

void NavAgent::PutObjectAt(Vec3 point) {
    Object().SetPosition(point);
    // Read back instead of copied from `point`, so that FollowObject's exact comparison does not
    // take rounding in the transform for a move.
    lastObjectPosition = Object().Position();
}

}  // namespace engine
