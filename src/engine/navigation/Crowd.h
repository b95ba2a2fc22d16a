#pragma once

#include <recastnavigation/DetourCrowd.h>

#include <array>
#include <optional>

#include "engine/navigation/WalkMesh.h"

namespace engine {

/// The walkers on a mesh, each known by its slot. Detour moves them along their paths and around each
/// other. The paths are planned here, whole and at once, where Detour would take several frames.
class Crowd {
public:
    /// How a walker is to move in the next update.
    struct Gait {
        float radius;
        float speed;
        float acceleration;
    };

    explicit Crowd(WalkMesh& mesh);

    /// At rest, at the point of the mesh nearest to `point`. None when that is far or the crowd is full.
    std::optional<int> Add(Vec3 point, bool passesGates);
    void Remove(int slot) { crowd.removeAgent(slot); }

    void Plan(int slot, Vec3 destination, bool passesGates);
    void ClearPath(int slot) { crowd.resetMoveTarget(slot); }
    float RemainingDistance(int slot);
    Vec3 ReachTowards(int slot, Vec3 point);

    void SetGait(int slot, const Gait& gait);
    void SetVelocity(int slot, Vec3 velocity);
    void Update(float dt) { crowd.update(dt, nullptr); }

    Vec3 Position(int slot);
    Vec3 Velocity(int slot);
    Vec3 DesiredVelocity(int slot);

private:
    static constexpr int kLongestPath = 255;  ///< Polygons; Detour's corridors hold no more.

    dtCrowdAgent& Walker(int slot) { return *crowd.getEditableAgent(slot); }

    WalkMesh& mesh;
    dtCrowd crowd;
    std::array<dtPolyRef, kLongestPath> path{};
    std::array<Vec3, kLongestPath> corners{};
};

}  // namespace engine
