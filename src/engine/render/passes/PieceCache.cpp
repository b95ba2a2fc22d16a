/*
 * Cuts each part of a mesh into stretches by cell and gives each a chain of ever coarser copies,
 * all worked out when the mesh is first looked up. Later lookups return the stored pieces, from
 * which `Within` picks a level by tolerance. The map's key shares ownership of the mesh, so an
 * entry keeps its mesh alive until `Prune` runs.
 */
#include "engine/render/passes/PieceCache.h"

#include "engine/render/passes/Simplify.h"

namespace engine {
namespace {

constexpr float kPieceWidth = 32;                                     ///< Metres.
constexpr std::array kCoarseness{0.06f, 0.12f, 0.24f, 0.48f, 0.96f};  ///< Metres.
constexpr float kWorthwhile = 0.85f;  ///< A level is kept if no greater share of triangles remains.

Piece MakePiece(int part, Geometry whole) {
    Piece piece{part, Extent::Of(BoundsOf(whole))};
    piece.levels.push_back({0, std::move(whole)});
    for (const float coarseness : kCoarseness) {
        const Geometry& finer = piece.levels.back().geometry;
        Geometry coarser = Simplified(finer, coarseness);
        // Each try starts from the last level kept. From 300 indices, fewer than 255 must remain;
        // a level that fails is skipped, and the next coarseness is tried on the same geometry.
        if (static_cast<float>(coarser.indices.size()) <
            kWorthwhile * static_cast<float>(finer.indices.size())) {
            piece.levels.push_back({coarseness, std::move(coarser)});
        }
    }
    return piece;
}

}  // namespace

const Geometry& Piece::Within(float tolerance) const {
    // Relies on coarseness rising along the list. With all levels kept, a tolerance of 0.3 gives
    // the 0.24 one; below 0.06 the whole geometry is returned.
    std::size_t level = 0;
    while (level + 1 < levels.size() && levels[level + 1].coarseness <= tolerance) ++level;
    return levels[level].geometry;
}

const std::vector<Piece>& PieceCache::Of(const std::shared_ptr<const Mesh>& mesh) {
    const auto [entry, isNew] = pieces.try_emplace(mesh);
    for (int part = 0; isNew && part < std::ssize(mesh->Parts()); ++part) {
        for (Geometry& stretch : SplitByCell(mesh->Parts()[part].geometry, kPieceWidth)) {
            entry->second.push_back(MakePiece(part, std::move(stretch)));
        }
    }
    return entry->second;
}

void PieceCache::Prune() {
    // A count of one means that the map's own key is the last owner.
    std::erase_if(pieces, [](const auto& entry) { return entry.first.use_count() == 1; });
}

}  // namespace engine
