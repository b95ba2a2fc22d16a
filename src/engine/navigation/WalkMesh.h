#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <optional>
#include <vector>

#include "engine/navigation/MeshBaker.h"
#include "engine/navigation/NavGate.h"
#include "engine/navigation/Navigation.h"

namespace engine {

/// A baked mesh. Each polygon has one flag: that of its area, or kShutGate while a gate blocks it.
/// Those that cannot be reached have none, and no query sees them.
class WalkMesh {
public:
    static constexpr AreaMask kShutGate = MaskOfArea(kAreaCount);
    static constexpr AreaMask kOpenGround = kShutGate - 1;

    /// Polygons are labelled with their area, or with kAreaCount plus the index of their gate.
    struct Gate {
        Ref<NavGate> gate;
        int area;  ///< Of its ground while it is open.
    };

    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 position = kZero;
    };

    WalkMesh(Owned<dtNavMesh> baked, std::vector<Gate> gates, std::optional<Vec3> reachableFrom);

    dtNavMesh& Detour() { return *mesh; }
    const dtNavMeshQuery& Query() const { return query; }

    std::optional<Spot> Nearest(Vec3 point, float maxDistance, AreaMask flags) const;
    /// The same, however far it is.
    std::optional<Spot> Nearest(Vec3 point, AreaMask flags) const;
    NavTriangulation Triangulate(AreaMask flags) const;

    /// Sets the flags from the gates as they are now.
    void RefreshGates();

private:
    const dtMeshTile& Tile() const { return *std::as_const(*mesh).getTile(0); }
    dtPolyRef RefOf(int polygon) const {
        return mesh->getPolyRefBase(&Tile()) | static_cast<dtPolyRef>(polygon);
    }
    Vec3 Corner(const dtPoly& polygon, int index) const;

    /// The polygons connected to `start`, which are all marked in `seen`.
    std::vector<int> Flood(int start, std::vector<bool>& seen) const;
    std::vector<int> LargestPiece() const;

    Owned<dtNavMesh> mesh;
    dtNavMeshQuery query;
    std::vector<Gate> gates;
    std::vector<int> reachable;  ///< Polygons, by index.
};

}  // namespace engine
