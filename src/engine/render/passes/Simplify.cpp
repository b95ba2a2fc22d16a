/*
 * Splits geometry into pieces by ground cell, and thins it by merging vertices that share a cell.
 * Both rest on `CellKey`, which turns a position into a cell's number, and on `Extract`, which
 * copies chosen triangles with just their vertices. Indices are read in threes throughout, so
 * their count must be a multiple of three.
 */
#include "engine/render/passes/Simplify.h"

#include <map>
#include <span>
#include <unordered_map>

namespace engine {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
constexpr float kLargeTriangle = 3;   ///< In faces of a cell.
constexpr float kSamePlace = 0.001f;  ///< Vertices this close are one corner, cut by a crease or a colour.

// Each axis is rounded to the nearest cell and keeps its low 21 bits, 63 in all. With cells of
// 0.5, a coordinate of 0.8 falls in cell 2, and -1 is stored as 2097151. Cells 2097152 apart on an
// axis would share a key.
std::uint64_t CellKey(Vec3 position, float cell) {
    constexpr int kBits = 21;
    std::uint64_t key = 0;
    for (int axis = 0; axis < 3; ++axis) {
        key = key << kBits | (std::llrint(position[axis] / cell) & ((1 << kBits) - 1));
    }
    return key;
}

/// Numbers the cells from 0 as they are met, and gives each vertex's.
std::vector<std::uint32_t> GroupByCell(const std::vector<Vertex>& vertices, float cell) {
    std::unordered_map<std::uint64_t, std::uint32_t> numbers(vertices.size());
    std::vector<std::uint32_t> groups;
    for (const Vertex& vertex : vertices) {
        // The size is read before the insertion, so the first cell gets 0; a cell met before keeps
        // its number.
        groups.push_back(numbers.try_emplace(CellKey(vertex.position, cell), numbers.size()).first->second);
    }
    return groups;
}

/// The triangles that `indices` name, with only the vertices that they use.
Geometry Extract(const Geometry& source, std::span<const std::uint32_t> indices) {
    Geometry result;
    std::vector<std::uint32_t> renumbered(source.vertices.size(), kNone);
    for (const std::uint32_t index : indices) {
        // A vertex is copied at its first use: indices 7, 3, 7 become 0, 1, 0. Influences, where
        // there are any, must stay in step with the vertices.
        if (renumbered[index] == kNone) {
            renumbered[index] = static_cast<std::uint32_t>(result.vertices.size());
            result.vertices.push_back(source.vertices[index]);
            if (!source.influences.empty()) result.influences.push_back(source.influences[index]);
        }
        result.indices.push_back(renumbered[index]);
    }
    return result;
}

glm::mat3 Corners(const Geometry& geometry, std::size_t first) {
    const auto corner = [&](std::size_t i) {
        return geometry.vertices[geometry.indices[first + i]].position;
    };
    return {corner(0), corner(1), corner(2)};
}

/// For each vertex, the number of the cluster that it joins; below twice the count of vertices.
std::vector<std::uint32_t> Clusters(const Geometry& geometry, float cell) {
    const std::vector<std::uint32_t> places = GroupByCell(geometry.vertices, kSamePlace);
    std::vector<bool> pinned(places.size());
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const glm::mat3 corners = Corners(geometry, i);
        const float area = glm::length(glm::cross(corners[1] - corners[0], corners[2] - corners[0])) / 2;
        // With a cell of 0.5 the limit is 3 * 0.25 = 0.75.
        if (area < kLargeTriangle * cell * cell) continue;
        // Pins the place rather than the vertex, so that all vertices split at one corner stay
        // together and no crack opens along the crease.
        for (std::size_t k = 0; k < 3; ++k) pinned[places[geometry.indices[i + k]]] = true;
    }

    std::vector<std::uint32_t> clusters = GroupByCell(geometry.vertices, cell);
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        // Pinned places are numbered after all possible cells, so the two cannot clash: among 100
        // vertices, place 7 becomes cluster 107.
        if (pinned[places[i]]) clusters[i] = static_cast<std::uint32_t>(clusters.size()) + places[i];
    }
    return clusters;
}

}  // namespace

std::vector<Geometry> SplitByCell(const Geometry& geometry, float cell) {
    // Keys round to the nearest cell, so half a cell is added to make the first one begin at the
    // low edge: with a width of 32, offsets from 0 to 32 become -0.5 to 0.5 and round to 0.
    const Vec3 origin = BoundsOf(geometry).low + cell / 2;
    std::map<std::uint64_t, std::vector<std::uint32_t>> cells;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        // The corners are the matrix's columns, so this product is their mean. A triangle goes
        // whole to the cell of its centre and may reach past the edge.
        const Vec3 centre = Corners(geometry, i) * Vec3{1.0f / 3};
        auto& indices = cells[CellKey(Flattened(centre - origin), cell)];
        indices.insert(indices.end(), &geometry.indices[i], &geometry.indices[i] + 3);
    }

    std::vector<Geometry> pieces;
    for (const auto& [key, indices] : cells) pieces.push_back(Extract(geometry, indices));
    return pieces;
}

Geometry Simplified(const Geometry& geometry, float cell) {
    const std::vector<std::uint32_t> clusters = Clusters(geometry, cell);
    // The first three components add up positions and the fourth counts them: x of 1 and 3 gives 4
    // over 2, so both vertices move to 2. Twice the vertex count leaves room for the pinned
    // numbers.
    std::vector<Vec4> sums(clusters.size() * 2, Vec4{0});
    for (std::size_t i = 0; i < clusters.size(); ++i)
        sums[clusters[i]] += Vec4{geometry.vertices[i].position, 1};

    // Vertices keep their own colours and normals, so that creases and markings survive.
    Geometry moved = geometry;
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        moved.vertices[i].position = sums[clusters[i]] / sums[clusters[i]].w;
    }

    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const std::uint32_t* corner = &geometry.indices[i];
        const std::uint32_t a = clusters[corner[0]], b = clusters[corner[1]], c = clusters[corner[2]];
        // With two corners in one cluster the triangle has shrunk to a line or a point, so it is
        // dropped.
        if (a != b && b != c && c != a) kept.insert(kept.end(), corner, corner + 3);
    }
    return Extract(moved, kept);
}

}  // namespace engine
