#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/passes/Frustum.h"

namespace engine {

/// A stretch of one part of a mesh, small enough to be culled, and given its detail, as a whole.
struct Piece {
    struct Level {
        float coarseness;  ///< The size of the details that it has lost.
        Geometry geometry;
    };

    int part;
    Extent extent;
    std::vector<Level> levels;  ///< From whole to coarsest.

    /// The coarsest level that has lost no details larger than `tolerance`.
    const Geometry& Within(float tolerance) const;
};

/// The pieces of meshes, cut when each mesh is first asked for.
class PieceCache {
public:
    const std::vector<Piece>& Of(const std::shared_ptr<const Mesh>& mesh);

    /// Lets go of the meshes that nobody else holds.
    void Prune();

private:
    std::unordered_map<std::shared_ptr<const Mesh>, std::vector<Piece>> pieces;
};

}  // namespace engine
