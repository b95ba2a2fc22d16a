/*
 * Gathers the drawn triangles that reach a given height and tests a segment against them.
 * TrianglesAtHeight stores corners as world points, so CrossesAny needs no world, but the list
 * goes stale once an object moves.
 */
#include "support/DrawnTriangles.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace test {

using namespace engine;

std::vector<Triangle> TrianglesAtHeight(World& world, float y) {
    std::vector<Triangle> found;
    for (const MeshRenderer* renderer : world.FindAll<MeshRenderer>()) {
        if (!renderer->mesh || renderer->tint.a <= 0) continue;
        const Mat4 placement = renderer->Placement();
        for (const Mesh::Part& part : renderer->mesh->Parts()) {
            const auto& [vertices, influences, indices] = part.geometry;
            const auto corner = [&](std::size_t i) {
                return Vec3{placement * Vec4{vertices[indices[i]].position, 1}};
            };
            // Asking for i + 2 skips an incomplete last triple and copes with an empty list: 7
            // indices give triangles at 0 and 3.
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                const Triangle triangle{corner(i), corner(i + 1), corner(i + 2)};
                const auto [low, high] = std::ranges::minmax(triangle, {}, [](Vec3 v) { return v.y; });
                if (low.y <= y && high.y >= y) found.push_back(triangle);
            }
        }
    }
    return found;
}

bool CrossesAny(const std::vector<Triangle>& triangles, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    return std::ranges::any_of(triangles, [&](const Triangle& triangle) {
        const auto& [a, b, c] = triangle;
        const Vec3 ab = b - a, ac = c - a, p = glm::cross(way, ac);
        const float det = glm::dot(ab, p);
        // A segment parallel to the triangle's plane, or a triangle without area, comes out near
        // zero and counts as no crossing.
        if (std::abs(det) < 1e-9f) return false;
        const Vec3 t = from - a, q = glm::cross(t, ab);
        // The lines meet at a + u * ab + v * ac; an `along` of 1.2 lies past `to`.
        const float u = glm::dot(t, p) / det, v = glm::dot(way, q) / det, along = glm::dot(ac, q) / det;
        return u >= 0 && v >= 0 && u + v <= 1 && along >= 0 && along <= 1;
    });
}

}  // namespace test
