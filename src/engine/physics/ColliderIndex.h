#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/BoxTree.h"
#include "engine/scene/Transform.h"

namespace engine {

struct ColliderEntry;

/// Finds the entries of a set of colliders that seldom move near a region, without asking each where it
/// is. Those that stand still are kept in a tree, whose transforms it watches, so that it is built again
/// only when one of them has moved. Those that have moved since they came are asked at each query, as
/// in a plain list.
class ColliderIndex {
public:
    /// For the entries of a world whose transforms `watch` watches.
    explicit ColliderIndex(TransformWatch& watch) : transforms(watch) {}

    /// After entries have come or gone.
    void Reset() { stale = true; }

    /// The indices of the entries whose present bounds overlap `region`, from the lowest. Every entry
    /// that it gives is up to date.
    const std::vector<std::uint32_t>& Find(std::span<ColliderEntry> entries, const AlignedBox& region);

private:
    /// Entries of one object, side by side.
    struct Run {
        std::uint32_t first;
        std::uint32_t count;
        bool moves = false;  ///< It has moved since it came.
    };

    void CatchUp(std::span<ColliderEntry> entries);
    void Rebuild(std::span<ColliderEntry> entries);

    std::vector<Run> runs;
    BoxTree tree;
    std::vector<std::uint32_t> held;    ///< The entry of each box in the tree, from the lowest.
    std::vector<AlignedBox> bounds;     ///< Of each box in the tree, while it is built.
    std::vector<std::uint32_t> moving;  ///< Runs that are not in the tree.
    std::vector<std::uint32_t> found;
    TransformWatch& transforms;
    bool stale = true;
    std::uint32_t watch = 0;        ///< Which the tree's transforms are watched in.
    std::uint64_t seenChanges = 0;  ///< Of watched transforms, when the tree was built.
};

}  // namespace engine
