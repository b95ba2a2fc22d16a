#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

/// Boxes grouped into nested boxes, so that a search looks at those near what it seeks. Each box is
/// known by its index in the list it was built from.
class BoxTree {
public:
    /// Starts again with `boxes`.
    void Build(std::span<const AlignedBox> boxes);

    /// Replaces `found` with the indices of the boxes that overlap `region`, from the lowest.
    void Find(const AlignedBox& region, std::vector<std::uint32_t>& found) const;

private:
    /// A leaf holds `count` boxes from `first` on in `leaves`; any other node holds the two nodes from
    /// `first` on, which come after it.
    struct Node {
        AlignedBox bounds;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    struct Leaf {
        AlignedBox bounds;
        std::uint32_t index;
    };

    void Split(std::uint32_t node);

    std::vector<Node> nodes;
    std::vector<Leaf> leaves;
};

}  // namespace engine
