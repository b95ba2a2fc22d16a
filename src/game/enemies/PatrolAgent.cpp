/*
 * Builds a list of spaced points on the navigation mesh and steers an agent between them. A
 * derived class fills the list first, calls WalkToNextPoint to set off, polls ReachedDestination
 * and calls Halt on arrival, while HandleRotation turns the body along the way. The functions that
 * move or question the agent use it without a null check, so the caller has to make sure that
 * there is one.
 */
#include "game/enemies/PatrolAgent.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"

namespace game {

using namespace engine;

namespace {

constexpr float kRandomPointReach = 2;  ///< Metres from a drawn point to the mesh.
constexpr int kIndexDraws = 10;

// Squared speeds.
constexpr float kStandingStill = 0.01f;
constexpr float kLeastHeading = 0.001f;

/// Every triangle is as likely as any other, whatever its size.
Vec3 RandomPointOnTriangulation(const NavTriangulation& mesh, Random& random) {
    const int triangle = random.Integer(0, static_cast<int>(mesh.indices.size() / 3));
    const auto corner = [&](int index) { return mesh.vertices[mesh.indices[triangle * 3 + index]]; };
    float r1 = random.Value();
    float r2 = random.Value();
    // Two draws that sum to more than 1 lie beyond the triangle's far edge and are mirrored back:
    // 0.8 and 0.7 become 0.2 and 0.3.
    if (r1 + r2 > 1) {
        r1 = 1 - r1;
        r2 = 1 - r2;
    }
    return corner(0) + (corner(1) - corner(0)) * r1 + (corner(2) - corner(0)) * r2;
}

}  // namespace

Vec3 PatrolAgent::NearestPatrolPoint(Vec3 pos) const {
    if (patrolPoints.empty()) return pos;
    return std::ranges::min(patrolPoints, {}, [&](Vec3 point) { return glm::distance(point, pos); });
}

std::optional<Vec3> PatrolAgent::SampleMesh(Vec3 point, float maxDistance) const {
    return GetWorld().Use<Navigation>().SamplePosition(point, maxDistance, navMeshAreaMask);
}

void PatrolAgent::FillPatrolPoints(int attemptsPerPoint, const Confine& confine) {
    if (useRandomNavmeshPoints) AddRandomPoints(attemptsPerPoint, confine);
    if (patrolPoints.empty()) patrolPoints.push_back(confine(Object().Position()));
}

void PatrolAgent::AddRandomPoints(int attemptsPerPoint, const Confine& confine) {
    const NavTriangulation mesh = GetWorld().Use<Navigation>().Triangulate();
    if (mesh.vertices.size() < 3) return;

    const int attempts = randomPatrolPoints * attemptsPerPoint;
    // Points already in the list count: with 10 there and a limit of 25, at most 15 are added. The
    // attempts are bounded because the spacing can put the limit out of reach.
    for (int i = 0; i < attempts && std::ssize(patrolPoints) < randomPatrolPoints; ++i) {
        const auto point =
            SampleMesh(confine(RandomPointOnTriangulation(mesh, GetRandom())), kRandomPointReach);
        // Sampling can shift the point out of the owner's ground again, so one that confine would
        // still move is dropped.
        if (!point || confine(*point) != *point) continue;
        if (patrolPoints.empty() || glm::distance(NearestPatrolPoint(*point), *point) >= minPatrolDistance) {
            patrolPoints.push_back(*point);
        }
    }
}

int PatrolAgent::GetRandomPatrolIndex() {
    if (patrolPoints.empty()) return -1;
    int index = lastPatrolIndex;
    // A list with one point can offer no other, so the draws are limited and the same index may
    // come back.
    for (int draw = 0; draw < kIndexDraws && index == lastPatrolIndex; ++draw) {
        index = static_cast<int>(GetRandom().IndexIn(patrolPoints));
    }
    return index;
}

void PatrolAgent::WalkToNextPoint(float speed) {
    lastPatrolIndex = GetRandomPatrolIndex();
    hasTarget = lastPatrolIndex >= 0;
    if (!hasTarget) {
        Halt();
        return;
    }
    currentTarget = patrolPoints[lastPatrolIndex];
    agent->speed = speed;
    agent->isStopped = false;
    agent->SetDestination(currentTarget);
    patrolWaitTimer = 0;
}

void PatrolAgent::Halt() {
    agent->ResetPath();
    agent->isStopped = true;
}

bool PatrolAgent::IsNearDestination() const {
    return agent->RemainingDistance() <= agent->stoppingDistance + arriveThreshold;
}

bool PatrolAgent::ReachedDestination() const {
    if (agent->IsPathPending() || !IsNearDestination()) return false;
    return !agent->HasPath() || LengthSquared(agent->Velocity()) < kStandingStill;
}

void PatrolAgent::HandleRotation(float dt) {
    if (!agent->HasPath() || agent->isStopped || agent->IsPathPending()) return;
    if (agent->RemainingDistance() <= arriveThreshold) return;
    const Vec3 heading = Flattened(agent->DesiredVelocity());
    if (LengthSquared(heading) < kLeastHeading) return;
    // At 60 frames per second and a rotationSpeed of 8, one frame covers about 0.13 of the
    // remaining turn.
    Object().SetRotation(Slerp(Object().Rotation(), LookRotation(heading), dt * rotationSpeed));
}

}  // namespace game
