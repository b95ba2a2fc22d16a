#pragma once

#include <array>
#include <vector>

#include "engine/scene/World.h"

namespace test {

using Triangle = std::array<engine::Vec3, 3>;

/// The triangles that the world's meshes draw, in world space, of those that reach the height `y`.
std::vector<Triangle> TrianglesAtHeight(engine::World& world, float y);

/// Whether the segment from `from` to `to` crosses any of them.
bool CrossesAny(const std::vector<Triangle>& triangles, engine::Vec3 from, engine::Vec3 to);

}  // namespace test
