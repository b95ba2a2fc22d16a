#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// The triangles grouped by the square of ground, `cell` wide, that each lies over.
std::vector<Geometry> SplitByCell(const Geometry& geometry, float cell);

/// A likeness for viewing from afar, in which vertices that share a cube `cell` wide have become one.
/// The corners of large triangles stay put, so that floors stay closed and rails do not vanish.
Geometry Simplified(const Geometry& geometry, float cell);

}  // namespace engine
