#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include <memory>
#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

/// Owns something that Recast or Detour allocated.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

inline constexpr float kWallClearance = 0.5f;  ///< Metres between the mesh and any solid.
inline constexpr int kMostGroundLabels = 63;

/// Gives the polygons above and below a box a label of their own. Later marks cover earlier ones.
struct GroundMark {
    Shape box;
    int label;  ///< Below kMostGroundLabels. Unmarked ground has 0.
};

/// The ground on which one can walk among `solids`, as a single tile whose polygons have their label
/// as their area, and no flags. None when there is no such ground.
Owned<dtNavMesh> BakeMesh(const std::vector<Shape>& solids, const std::vector<GroundMark>& marks);

}  // namespace engine
