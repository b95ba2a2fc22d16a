/*
 * Owns the walkable mesh with the crowd made from it, and moves the agents over it each frame.
 * SetMesh replaces the two together, which is why OnAnimate need only look at the crowd. Queries
 * are passed on to the mesh, and come back empty while there is none.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kLongestStep = 0.04f;  ///< Seconds. In longer ones agents overshoot their corners.

}  // namespace

Navigation::Navigation(World& world) : world(world) {}

Navigation::~Navigation() = default;

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance, AreaMask areas) const {
    // The mask takes out the flag of shut gates, so ground that one blocks is not found, whatever
    // `areas` holds.
    const auto spot = mesh ? mesh->Nearest(point, maxDistance, areas & WalkMesh::kOpenGround) : std::nullopt;
    if (!spot) return {};
    return spot->position;
}

NavTriangulation Navigation::Triangulate(AreaMask areas) const {
    return mesh ? mesh->Triangulate(areas & WalkMesh::kOpenGround) : NavTriangulation{};
}

void Navigation::OnAnimate(float dt) {
    if (!crowd || dt <= 0) return;
    const auto& agents = world.Use<Roster<NavAgent>>();
    agents.ForEach([](NavAgent& agent) { agent.FollowObject(); });

    // A frame of 0.1 s gives ceil(2.5) = 3 steps of about 0.033 s. In each, all agents steer
    // before the crowd moves, and objects follow after.
    const int steps = static_cast<int>(std::ceil(dt / kLongestStep));
    const float stepTime = dt / static_cast<float>(steps);
    for (int step = 0; step < steps; ++step) {
        agents.ForEach([=](NavAgent& agent) { agent.Steer(stepTime); });
        crowd->Update(stepTime);
        agents.ForEach([=](NavAgent& agent) { agent.MoveObject(stepTime); });
    }
}

void Navigation::SetMesh(std::unique_ptr<WalkMesh> baked) {
    const auto& agents = world.Use<Roster<NavAgent>>();
    // Agents leave while their crowd still exists, and that crowd goes before the mesh it was made
    // from.
    agents.ForEach([](NavAgent& agent) { agent.Leave(); });
    crowd = baked ? std::make_unique<Crowd>(*baked) : nullptr;
    mesh = std::move(baked);
    agents.ForEach([](NavAgent& agent) { agent.PlaceAt(agent.Object().Position()); });
}

void Navigation::RefreshGates() {
    if (!mesh) return;
    mesh->RefreshGates();
    // Each plans anew, after stepping aside if it stands where a gate has shut.
    world.Use<Roster<NavAgent>>().ForEach([](NavAgent& agent) { agent.PlaceAt(agent.NextPosition()); });
}

}  // namespace engine
