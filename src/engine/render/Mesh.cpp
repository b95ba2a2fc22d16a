/*
 * Builds meshes in code and measures them. Quad and Disc fill a Geometry and wrap it as a mesh of
 * one part, whose constructor grows the bounds over the vertices of its parts.
 */
#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr std::uint32_t kDiscSides = 40;

std::shared_ptr<const Mesh> OfOnePart(Geometry geometry, const Material& material) {
    return std::make_shared<Mesh>(std::vector<Mesh::Part>{{std::move(geometry), material}});
}

}  // namespace

// Without vertices the box stays inside out, with low above high.
Bounds BoundsOf(const Geometry& geometry) {
    Bounds bounds;
    for (const Vertex& vertex : geometry.vertices) bounds.Include(vertex.position);
    return bounds;
}

Mesh::Mesh(std::vector<Part> allParts) : parts(std::move(allParts)) {
    for (const Part& part : parts) {
        for (const Vertex& vertex : part.geometry.vertices) bounds.Include(vertex.position);
    }
}

std::shared_ptr<const Mesh> Mesh::Quad(Vec2 size, const Material& material) {
    Geometry quad{.indices = {0, 1, 2, 0, 2, 3}};
    // The corners run clockwise from the top left as seen by the viewer. The v axis points down,
    // so y is flipped: uv 0, 0 lands at -size.x / 2, +size.y / 2.
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        quad.vertices.push_back(
            {.position = {(uv.x - 0.5f) * size.x, (0.5f - uv.y) * size.y, 0}, .normal = -kForward, .uv = uv});
    }
    return OfOnePart(std::move(quad), material);
}

std::shared_ptr<const Mesh> Mesh::Disc(float radius, const Material& material) {
    Geometry disc{.vertices = {{.uv = {0.5f, 0.5f}}}};
    for (std::uint32_t side = 0; side < kDiscSides; ++side) {
        const Vec3 outward = AroundAxis(kUp, 360.0f * static_cast<float>(side) / kDiscSides) * kForward;
        disc.vertices.push_back(
            {.position = outward * radius, .uv = Vec2{outward.x, -outward.z} / 2.0f + 0.5f});
        // Vertex 0 is the centre, so the rim starts at 1. The remainder closes the circle: side 39
        // joins vertex 40 to vertex 1.
        disc.indices.insert(disc.indices.end(), {0, side + 1, (side + 1) % kDiscSides + 1});
    }
    return OfOnePart(std::move(disc), material);
}

}  // namespace engine
