#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// A box along the world's axes.
struct AlignedBox {
    Vec3 min = kZero;
    Vec3 max = kZero;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }  ///< Half the size.

    AlignedBox Grown(float margin) const { return {min - margin, max + margin}; }
    /// All the room it takes up on a straight way.
    AlignedBox Swept(Vec3 travel) const { return {glm::min(min, min + travel), glm::max(max, max + travel)}; }

    bool Overlaps(const AlignedBox& other) const {
        return min.z <= other.max.z && max.z >= other.min.z && min.x <= other.max.x && max.x >= other.min.x &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
};

/// Everything within `radius` of a box. That is a box for no radius, a sphere around a box of no
/// size, and a capsule around a box that has only height.
struct Shape {
    Vec3 center = kZero;
    Quat rotation = kNoRotation;
    Vec3 halfSize = kZero;
    float radius = 0;

    AlignedBox Bounds() const;
    Vec3 ClosestPoint(Vec3 point) const;  ///< The point itself when it is inside.
    Shape MovedBy(Vec3 offset) const { return {center + offset, rotation, halfSize, radius}; }
};

/// How one shape lies to another.
struct Gap {
    float distance;  ///< Metres; negative by the depth of an overlap.
    Vec3 normal;     ///< The shortest way for the first shape to get clear of the other.
};

Gap GapBetween(const Shape& shape, const Shape& other);

/// Cheaper than GapBetween when the depth does not matter.
bool ShapesTouch(const Shape& shape, const Shape& other);

/// How far `shape` gets along the unit vector `direction` before it meets `other`, and the normal
/// there. None when that is beyond `maxDistance`, or when they overlap from the start.
std::optional<Gap> Sweep(const Shape& shape, Vec3 direction, float maxDistance, const Shape& other);

}  // namespace engine
