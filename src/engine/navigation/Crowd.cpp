/*
 * Joins walkers to the mesh, plans their paths with Detour queries and writes path, gait and
 * velocity straight into Detour's agents, which the next update then moves. The passesGates flag
 * doubles as the index of a query filter, so that joining, planning and raycasts agree on which
 * ground is open. The two member arrays are scratch space: Plan overwrites one and
 * RemainingDistance the other.
 */
#include "engine/navigation/Crowd.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMostWalkers = 128;

// Metres.
constexpr float kLargestRadius = 2;
constexpr float kFarthestJoin = 10;
constexpr float kWalkerHeight = 2;
constexpr float kNeighbourRange = 5;
constexpr float kShortcutRange = 30;

AreaMask GroundFor(bool passesGates) {
    return passesGates ? kAllAreas : WalkMesh::kOpenGround;
}

}  // namespace

Crowd::Crowd(WalkMesh& mesh) : mesh(mesh) {
    crowd.init(kMostWalkers, kLargestRadius, &mesh.Detour());
    // Filter 0 keeps to open ground and filter 1 takes all of it; kAllAreas, -1, becomes 0xFFFF as
    // a flag mask.
    for (const bool passesGates : {false, true})
        crowd.getEditableFilter(passesGates)
            ->setIncludeFlags(static_cast<unsigned short>(GroundFor(passesGates)));

    // A third of the usual samples, and a shorter look ahead, so that walls far off slow nobody.
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    avoidance.horizTime = 1;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

std::optional<int> Crowd::Add(Vec3 point, bool passesGates) {
    const auto spot = mesh.Nearest(point, GroundFor(passesGates));
    // Height counts too: a mesh 12 metres straight below the point is out of reach.
    if (!spot || glm::distance(spot->position, point) > kFarthestJoin) return {};

    const dtCrowdAgentParams params{.height = kWalkerHeight,
                                    .collisionQueryRange = kNeighbourRange,
                                    .pathOptimizationRange = kShortcutRange,
                                    .queryFilterType = passesGates};
    const int slot = crowd.addAgent(&spot->position.x, &params);
    if (slot >= 0) return slot;
    log::Warning("No more than {} navigation agents can walk at once.", kMostWalkers);
    return {};
}

void Crowd::Plan(int slot, Vec3 destination, bool passesGates) {
    dtCrowdAgent& walker = Walker(slot);
    walker.params.queryFilterType = passesGates;
    const auto goal = mesh.Nearest(destination, GroundFor(passesGates));
    // Stays 0 when there is no goal or no path, and the walker then loses the path it had.
    int length = 0;
    if (goal) {
        mesh.Query().findPath(walker.corridor.getFirstPoly(), goal->polygon, walker.npos, &goal->position.x,
                              crowd.getFilter(passesGates), path.data(), &length, kLongestPath);
    }
    if (length == 0) return ClearPath(slot);

    // The path falls short when a gate is in the way.
    walker.targetRef = path[length - 1];
    // A partial path ends in another polygon than the goal's, so the target is pulled onto that
    // one: a corridor has to end in the polygon that holds its target.
    mesh.Query().closestPointOnPoly(walker.targetRef, &goal->position.x, walker.targetPos, nullptr);
    walker.corridor.setCorridor(walker.targetPos, path.data(), length);
    // Keeps Detour from queueing a path search of its own.
    walker.targetState = DT_CROWDAGENT_TARGET_VALID;
}

float Crowd::RemainingDistance(int slot) {
    const dtCrowdAgent& walker = Walker(slot);
    if (walker.targetState != DT_CROWDAGENT_TARGET_VALID) return 0;

    int count = 0;
    mesh.Query().findStraightPath(walker.npos, walker.corridor.getTarget(), walker.corridor.getPath(),
                                  walker.corridor.getPathCount(), &corners[0].x, nullptr, nullptr, &count,
                                  kLongestPath);
    float distance = 0;
    // The first corner is the walker itself, so the legs start at 1. Level corners at (0, 0), (3,
    // 0) and (3, 4) add up to 3 + 4 = 7 metres.
    for (int i = 1; i < count; ++i) distance += glm::length(Flattened(corners[i] - corners[i - 1]));
    return distance;
}

Vec3 Crowd::ReachTowards(int slot, Vec3 point) {
    const dtCrowdAgent& walker = Walker(slot);
    dtRaycastHit hit{};
    mesh.Query().raycast(walker.corridor.getFirstPoly(), walker.npos, &point.x,
                         crowd.getFilter(walker.params.queryFilterType), 0, &hit);
    // Detour sets t to FLT_MAX when the ray meets no wall. Otherwise it is the share covered: 0.25
    // of 8 metres stops after 2.
    return hit.t < 1 ? Lerp(Position(slot), point, hit.t) : point;
}

void Crowd::SetGait(int slot, const Gait& gait) {
    dtCrowdAgent& walker = Walker(slot);
    walker.params.radius = gait.radius;
    walker.params.maxSpeed = gait.speed;
    walker.params.maxAcceleration = gait.acceleration;
    // The flags are built anew each time, so avoidance drops out once the walker stops or is
    // alone. nneis dates from the last update.
    walker.params.updateFlags = DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Avoidance is most of the cost of an update, and only makes a lone walker dither.
    if (gait.speed > 0 && walker.nneis > 0) walker.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

void Crowd::SetVelocity(int slot, Vec3 velocity) {
    std::copy_n(&velocity.x, 3, Walker(slot).vel);
}

Vec3 Crowd::Position(int slot) {
    return glm::make_vec3(Walker(slot).npos);
}

Vec3 Crowd::Velocity(int slot) {
    return glm::make_vec3(Walker(slot).vel);
}

Vec3 Crowd::DesiredVelocity(int slot) {
    return glm::make_vec3(Walker(slot).dvel);
}

}  // namespace engine
