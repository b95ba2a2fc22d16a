#pragma once

#include <glm/ext/vector_uint4_sized.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Material.h"

namespace engine {

struct Vertex {
    Vec3 position = kZero;
    Vec3 normal = kUp;
    glm::u8vec4 color{255};  ///< As the screen shows it.
    Vec2 uv{0, 0};           ///< 0, 0 is the top left of a base map.
};

/// The bones that move a vertex, the heaviest first. The weights add up to 1.
struct Influence {
    glm::u8vec4 bones{0};
    Vec4 weights{1, 0, 0, 0};
};

struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<Influence> influences;  ///< One for each vertex of a skinned mesh, else empty.
    /// Three for each triangle a, b, c, whose front is the side that cross(b - a, c - a) points to.
    std::vector<std::uint32_t> indices;
};

/// A box along the axes. It starts out empty.
struct Bounds {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    void Include(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }

    Vec3 Centre() const { return (low + high) / 2.0f; }
    Vec3 Size() const { return high - low; }
};

Bounds BoundsOf(const Geometry& geometry);

/// Triangles and their materials, shared by every renderer that shows them.
class Mesh {
public:
    struct Part {
        Geometry geometry;
        Material material;
    };

    explicit Mesh(std::vector<Part> parts);

    /// A rectangle around the origin that stands upright and faces -z, so that it is read along +z.
    static std::shared_ptr<const Mesh> Quad(Vec2 size, const Material& material = {});
    /// A flat circle around the origin that faces up, with the base map laid across it.
    static std::shared_ptr<const Mesh> Disc(float radius, const Material& material = {});

    const std::vector<Part>& Parts() const { return parts; }
    const Bounds& LocalBounds() const { return bounds; }

private:
    std::vector<Part> parts;
    Bounds bounds;
};

}  // namespace engine
