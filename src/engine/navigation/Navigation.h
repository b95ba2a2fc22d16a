#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/NavArea.h"
#include "engine/scene/System.h"

namespace engine {

class Crowd;
class WalkMesh;

struct NavTriangulation {
    std::vector<Vec3> vertices;
    std::vector<int> indices;  ///< Three for each triangle.
};

/// Answers questions about the scene's NavMesh, and moves the agents on it after the per-frame steps.
/// Reach it with `GetWorld().Use<Navigation>()`. Without a mesh it finds nothing.
class Navigation final : public System {
public:
    explicit Navigation(World& world);
    ~Navigation() override;

    /// The nearest point of the mesh in one of `areas`, when there is one within `maxDistance`.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, AreaMask areas = kAllAreas) const;

    /// The mesh in `areas` as triangles, worked out anew at each call.
    NavTriangulation Triangulate(AreaMask areas = kAllAreas) const;

private:
    friend class NavAgent;
    friend class NavGate;
    friend class NavMesh;

    void OnAnimate(float dt) override;

    void SetMesh(std::unique_ptr<WalkMesh> baked);
    void RefreshGates();

    World& world;
    std::unique_ptr<WalkMesh> mesh;
    std::unique_ptr<Crowd> crowd;  ///< Exists exactly when the mesh does.
};

}  // namespace engine
