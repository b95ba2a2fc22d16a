#pragma once

#include <array>

#include "engine/render/Mesh.h"

namespace engine {

/// A box along the axes, in the form that is quickest to test.
struct Extent {
    Vec3 centre;
    Vec3 half;

    static Extent Of(const Bounds& bounds) { return {bounds.Centre(), bounds.Size() / 2.0f}; }

    /// The extent that holds this one after `matrix` has moved it.
    Extent Moved(const Mat4& matrix) const {
        return {matrix * Vec4{centre, 1},
                glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z};
    }

    /// 0 for a point inside.
    float DistanceTo(Vec3 point) const {
        return glm::length(glm::max(glm::abs(point - centre) - half, 0.0f));
    }
};

/// The part of the world that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                  rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    /// Never false for an extent that shows; near a corner it may be true for one that does not.
    bool Touches(const Extent& extent) const {
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            const Vec3 normal{plane};
            return glm::dot(normal, extent.centre) + plane.w + glm::dot(glm::abs(normal), extent.half) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace engine
