#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A set of navigation areas: bit n stands for area n. Ground that no NavArea marks is area 0.
using AreaMask = std::int32_t;

inline constexpr AreaMask kAllAreas = -1;
inline constexpr int kAreaCount = 15;

constexpr AreaMask MaskOfArea(int area) {
    return 1 << area;
}

/// Marks the ground within a box around its object as an area, when the mesh is baked.
class NavArea final : public Component {
public:
    int area = 1;      ///< Below kAreaCount.
    Vec3 size = kOne;  ///< From face to face, in the object's space. Its height does not matter.
};

}  // namespace engine
