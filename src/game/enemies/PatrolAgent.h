#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/NavArea.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace game {

/// What rivals and the monster share: a list of points on the navigation mesh, and the steps of walking
/// from one to a random other.
class PatrolAgent : public engine::Component {
public:
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> animator;
    bool useRandomNavmeshPoints = true;
    int randomPatrolPoints = 25;                           ///< Random points fill the list up to this length.
    engine::AreaMask navMeshAreaMask = engine::kAllAreas;  ///< Of the points, not of the ways between them.
    float minPatrolDistance = 4;                           ///< Metres between a random point and any other.
    float patrolWaitTime = 2;                              ///< Seconds.
    float arriveThreshold = 0.4f;                          ///< Metres beyond the agent's stopping distance.
    float rotationSpeed = 8;                               ///< Share of the remaining turn, per second.

    const std::vector<engine::Vec3>& PatrolPoints() const { return patrolPoints; }
    /// The first of equally near points; `pos` itself while there are none.
    engine::Vec3 NearestPatrolPoint(engine::Vec3 pos) const;

protected:
    /// Moves a point into the ground that its owner keeps to.
    using Confine = std::function<engine::Vec3(engine::Vec3)>;

    std::optional<engine::Vec3> SampleMesh(engine::Vec3 point, float maxDistance) const;
    /// Adds the random points, and the own position when the list would otherwise stay empty.
    void FillPatrolPoints(int attemptsPerPoint, const Confine& confine = std::identity{});

    // These need the agent.

    /// Sets off to another point. Without any it stops, and `hasTarget` is false.
    void WalkToNextPoint(float speed);
    void Halt();
    bool IsNearDestination() const;
    bool ReachedDestination() const;
    void HandleRotation(float dt);

    static constexpr const char* kSpeedParameter = "Speed";

    std::vector<engine::Vec3> patrolPoints;
    engine::Vec3 currentTarget = engine::kZero;
    bool hasTarget = false;
    float patrolWaitTimer = 0;

private:
    void AddRandomPoints(int attemptsPerPoint, const Confine& confine);
    int GetRandomPatrolIndex();

    int lastPatrolIndex = -1;
};

}  // namespace game
