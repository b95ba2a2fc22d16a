/*
 * Builds a binary tree of boxes and searches it for those that overlap a region. Build copies the
 * boxes into `leaves` and makes one root over them all, which Split halves again and again,
 * reordering `leaves` so that each node covers an unbroken range. Find walks down from the root
 * and passes over any branch whose bounds miss the region.
 */
#include "engine/physics/BoxTree.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint32_t kLeafSize = 4;

AlignedBox Union(const AlignedBox& a, const AlignedBox& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace

void BoxTree::Build(std::span<const AlignedBox> boxes) {
    leaves.clear();
    nodes.clear();
    if (boxes.empty()) return;
    for (std::uint32_t i = 0; i < boxes.size(); ++i) leaves.push_back({boxes[i], i});
    nodes.push_back({.first = 0, .count = static_cast<std::uint32_t>(leaves.size())});
    Split(0);
}

void BoxTree::Split(std::uint32_t node) {
    const auto begin = leaves.begin() + nodes[node].first;
    const auto end = begin + nodes[node].count;
    AlignedBox bounds = begin != end ? begin->bounds : AlignedBox{};
    AlignedBox centres{bounds.Center(), bounds.Center()};
    for (auto leaf = begin; leaf != end; ++leaf) {
        bounds = Union(bounds, leaf->bounds);
        centres = Union(centres, {leaf->bounds.Center(), leaf->bounds.Center()});
    }
    nodes[node].bounds = bounds;
    // Only nodes of five or more are split, into two and three at the least, so no leaf is empty
    // and a count of 0 can mark an inner node.
    if (nodes[node].count <= kLeafSize) return;

    // Halves by count across the widest spread of centres.
    const Vec3 spread = centres.max - centres.min;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    const auto middle = begin + (end - begin) / 2;
    std::nth_element(begin, middle, end, [axis](const Leaf& a, const Leaf& b) {
        // Twice the centre, which sorts the same as the centre.
        return a.bounds.min[axis] + a.bounds.max[axis] < b.bounds.min[axis] + b.bounds.max[axis];
    });

    const auto left = static_cast<std::uint32_t>(nodes.size());
    const std::uint32_t first = nodes[node].first;
    const auto leftCount = static_cast<std::uint32_t>(middle - begin);
    // Adding nodes can move the whole vector, so nodes are reached by index here, never through a
    // kept reference.
    nodes.push_back({.first = first, .count = leftCount});
    nodes.push_back({.first = first + leftCount, .count = nodes[node].count - leftCount});
    nodes[node].first = left;
    nodes[node].count = 0;
    Split(left);
    Split(left + 1);
}

void BoxTree::Find(const AlignedBox& region, std::vector<std::uint32_t>& found) const {
    found.clear();
    if (leaves.empty()) return;
    // Each level leaves at most one more node waiting. Counts halve, so even 32-bit ones allow
    // some 30 levels, well within 64.
    std::uint32_t stack[64];
    int depth = 0;
    stack[depth++] = 0;
    while (depth > 0) {
        const Node& node = nodes[stack[--depth]];
        if (!node.bounds.Overlaps(region)) continue;
        if (node.count == 0) {
            stack[depth++] = node.first;
            stack[depth++] = node.first + 1;
            continue;
        }
        for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
            if (leaves[i].bounds.Overlaps(region)) found.push_back(leaves[i].index);
        }
    }
    // The walk meets boxes in tree order, but callers are promised ascending indices.
    std::ranges::sort(found);
}

}  // namespace engine
