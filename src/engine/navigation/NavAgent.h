#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Crowd;

/// Walks its object over the navigation mesh and around other agents. It joins the mesh at the
/// nearest point when it is enabled, and again whenever its transform is moved from outside.
/// Disabling it forgets the destination. Every call is harmless off the mesh.
class NavAgent final : public Component {
public:
    float radius = 0.5f;         ///< Metres that it keeps from other agents.
    float speed = 3.5f;          ///< Metres per second.
    float acceleration = 8;      ///< Metres per second squared.
    float angularSpeed = 120;    ///< Degrees per second.
    float stoppingDistance = 0;  ///< Metres before the end of the path.
    bool autoBraking = true;     ///< Slows down on the approach, instead of only at the end.
    bool isStopped = false;      ///< Brakes and stands, keeping its path.
    bool updatePosition = true;  ///< While off, the agent stays with its object instead of moving it.
    bool updateRotation = true;  ///< Turns its object the way it walks.
    bool passesGates = false;    ///< Ignores every NavGate. Set it before the destination.

    bool IsOnNavMesh() const { return slot.has_value(); }

    /// Plans a path at once. It ends as near to `point` as the agent can get.
    void SetDestination(Vec3 point);
    /// The point last asked for; the agent's own position when there is none.
    Vec3 Destination() const { return destination.value_or(NextPosition()); }
    void ResetPath();

    /// From SetDestination until ResetPath, also after arriving.
    bool HasPath() const { return destination && IsOnNavMesh(); }
    /// A destination was given before the agent was enabled, and waits for that.
    bool IsPathPending() const { return destination && !IsActiveAndEnabled(); }
    /// Metres along the path to its end; 0 without one.
    float RemainingDistance() const { return remainingDistance; }

    /// How far it could go straight at `point` before a shut gate or the edge of the mesh. Off the mesh,
    /// all the way.
    Vec3 ReachTowards(Vec3 point) const;

    Vec3 Velocity() const;
    Vec3 DesiredVelocity() const;  ///< Along the path, before acceleration and avoidance.

    /// Puts agent and object on the mesh at or near `point`, at rest, keeping the destination.
    /// False when it is disabled or no mesh is near; the object is then at `point`.
    bool Warp(Vec3 point);

    /// Where the agent is on the mesh.
    Vec3 NextPosition() const;
    /// Moves the agent, and its object too when it updates the position.
    void SetNextPosition(Vec3 point);

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    Crowd& GetCrowd() const;
    void PlaceAt(Vec3 point);
    void Leave();
    void Plan();
    void FollowObject();
    void Steer(float dt);
    void MoveObject(float dt);
    void PutObjectAt(Vec3 point);

    std::optional<int> slot;  ///< Its place in the crowd.
    std::optional<Vec3> destination;
    float remainingDistance = 0;
    Vec3 stepStart = kZero;           ///< Where it was before the crowd last moved.
    Vec3 lastObjectPosition = kZero;  ///< Any difference is a move from outside.
};

}  // namespace engine
