/*
 * Finds the nearest drawn triangle that a line segment meets, giving the place as a share of the
 * segment's length. Gathering takes a snapshot of each chosen renderer's matrices and world box,
 * and queries then read that snapshot, so it has to be taken again once things have moved. A query
 * passes over renderers whose box the segment misses. It tests rigid meshes in their own space,
 * through a tree of boxes kept for each geometry, and skinned ones against corners posed in the
 * world. Shares from both ways are comparable, which lets one comparison pick the winner.
 */
#include "CameraSight.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>

#include "engine/render/MeshRenderer.h"
#include "engine/render/passes/Frustum.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace test {

using namespace engine;

namespace {

constexpr int kLeafTriangles = 6;

/// Where the segment from `from` along `way` (its whole length) meets the triangle, if it does.
std::optional<Crossing> Cross(Vec3 from, Vec3 way, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 p = glm::cross(way, ac);
    const float det = glm::dot(ab, p);
    // A segment parallel to the triangle's plane, or a triangle without area, gives a `det` near
    // zero, which must not reach the division below.
    if (std::abs(det) < 1e-12f) return std::nullopt;
    const float inverse = 1 / det;
    const Vec3 s = from - a;
    const float u = glm::dot(s, p) * inverse;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 q = glm::cross(s, ab);
    const float v = glm::dot(way, q) * inverse;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float share = glm::dot(ac, q) * inverse;
    if (share < 0 || share > 1) return std::nullopt;
    // The front is where cross(ab, ac) points, as the renderer has it; the segment meets it going against
    // that, which makes `det` positive.
    return Crossing{share, det > 0};
}

/// Whether the segment from `from` along `way` passes through the box.
bool Passes(const Bounds& box, Vec3 from, Vec3 way) {
    // The span of shares still inside the box starts as the whole segment, so a box behind the
    // start or past the end fails. Each axis then narrows it: from 0 along 8, a box from 2 to 4
    // leaves 0.25 to 0.5.
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // Without movement on this axis the division would give infinity or NaN, so it is enough
        // that the start lies between the two sides.
        if (std::abs(way[axis]) < 1e-9f) {
            if (from[axis] < box.low[axis] || from[axis] > box.high[axis]) return false;
            continue;
        }
        float near = (box.low[axis] - from[axis]) / way[axis];
        float far = (box.high[axis] - from[axis]) / way[axis];
        // Going down the axis meets the high side first: from 10 along -8, a box from 2 to 4 gives
        // 1 and 0.75, which must change places.
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        // Equal shares still pass, since a flat mesh has a box without thickness.
        if (enter > leave) return false;
    }
    return true;
}

void Keep(std::optional<Crossing>& nearest, std::optional<Crossing> found) {
    // On equal shares the earlier crossing stays.
    if (found && (!nearest || found->share < nearest->share)) nearest = found;
}

// The object counts as below itself.
bool IsBelow(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at == &root) return true;
    }
    return false;
}

}  // namespace

std::string PathOf(const SceneObject& object) {
    std::string path = object.name;
    // Stops at the object that has no parent, which keeps the root's name out; for the root itself
    // the path is its own name.
    for (const SceneObject* at = object.Parent(); at && at->Parent(); at = at->Parent()) {
        path = at->name + "/" + path;
    }
    return path;
}

TriangleTree::TriangleTree(const Geometry& geometry) {
    const std::size_t count = geometry.indices.size() / 3;
    corners.reserve(3 * count);
    // Written out without indices, so that Build can reorder whole triangles and a leaf can be a
    // plain range.
    for (const std::uint32_t index : geometry.indices) corners.push_back(geometry.vertices[index].position);
    nodes.reserve(2 * count / kLeafTriangles + 2);
    if (count > 0) Build(0, static_cast<int>(count));
}

// Adds the node for this range of triangles, then its children, and returns its index. The node is
// reached as `nodes[at]` throughout because the calls below grow `nodes`, which may move its
// elements.
int TriangleTree::Build(int first, int count) {
    const int at = static_cast<int>(nodes.size());
    nodes.push_back({});
    Bounds bounds;
    for (int i = 3 * first; i < 3 * (first + count); ++i) bounds.Include(corners[i]);
    nodes[at].bounds = bounds;
    if (count <= kLeafTriangles) {
        nodes[at].first = first;
        nodes[at].count = count;
        return at;
    }

    // Halves by the middles of the triangles along the box's longest side.
    const Vec3 size = bounds.Size();
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), first);
    // The sum of the three corners orders triangles just as their mean would, so it is not
    // divided.
    const auto middle = [&](int triangle) {
        return corners[3 * triangle][axis] + corners[3 * triangle + 1][axis] +
               corners[3 * triangle + 2][axis];
    };
    // Splitting by number and not by position ends the recursion even where all middles coincide:
    // 13 triangles become 6 and 7, and the 7 become 3 and 4.
    std::ranges::nth_element(order, order.begin() + count / 2,
                             [&](int one, int other) { return middle(one) < middle(other); });
    std::vector<Vec3> sorted;
    sorted.reserve(3 * count);
    for (const int triangle : order) {
        for (int k = 0; k < 3; ++k) sorted.push_back(corners[3 * triangle + k]);
    }
    std::ranges::copy(sorted, corners.begin() + 3 * first);

    // The left half must be built first: its node then lands at `at + 1`, where Nearest looks for
    // it without a stored index.
    Build(first, count / 2);
    nodes[at].first = Build(first + count / 2, count - count / 2);
    return at;
}

std::optional<Crossing> TriangleTree::Nearest(Vec3 from, Vec3 to) const {
    std::optional<Crossing> nearest;
    if (nodes.empty()) return nearest;
    const Vec3 way = to - from;
    // Each level leaves at most one more entry waiting, and halving an int's worth of triangles
    // takes fewer than 32 levels, so 64 entries suffice.
    std::array<int, 64> stack{};
    int depth = 0;
    stack[depth++] = 0;
    while (depth > 0) {
        const Node& node = nodes[stack[--depth]];
        if (!Passes(node.bounds, from, way)) continue;
        if (node.count == 0) {
            // The left child follows its parent; `first` names the right one.
            stack[depth++] = node.first;
            stack[depth++] = static_cast<int>(&node - nodes.data()) + 1;
            continue;
        }
        for (int t = node.first; t < node.first + node.count; ++t) {
            Keep(nearest, Cross(from, way, corners[3 * t], corners[3 * t + 1], corners[3 * t + 2]));
        }
    }
    return nearest;
}

void DrawnWorld::Gather(World& world, const SceneObject& ignored) {
    Gather(world, ignored, false);
}

void DrawnWorld::GatherOnly(World& world, const SceneObject& root) {
    Gather(world, root, true);
}

void DrawnWorld::Gather(World& world, const SceneObject& root, bool below) {
    placed.clear();
    world.Use<Roster<MeshRenderer>>().ForEach([&](const MeshRenderer& renderer) {
        // `below` picks the side to keep: false drops `root` and what is under it, true drops
        // everything else.
        if (!renderer.mesh || renderer.mesh->Parts().empty() || IsBelow(renderer.Object(), root) != below)
            return;
        Placed entry{&renderer, {}, false, false, {}, {}, {}};
        // The placement must come first: NearestOn takes the matrices after it as the bones.
        entry.matrices.push_back(renderer.Placement());
        renderer.AppendSkin(entry.matrices);
        entry.skinned =
            entry.matrices.size() > 1 && !renderer.mesh->Parts().front().geometry.influences.empty();
        entry.toLocal = glm::inverse(entry.matrices.front());
        entry.mirrored = glm::determinant(glm::mat3{entry.matrices.front()}) < 0;
        // Where the renderer itself takes a mesh to be.
        Extent extent = Extent::Of(renderer.mesh->LocalBounds());
        // A pose can carry corners outside the resting box, so each half side becomes one and a
        // half times the half diagonal: (1, 2, 2) has length 3 and gives 4.5 each way.
        if (entry.skinned) extent.half = Vec3{1.5f * glm::length(extent.half)};
        extent = extent.Moved(entry.matrices.front());
        entry.reach.Include(extent.centre - extent.half);
        entry.reach.Include(extent.centre + extent.half);
        placed.push_back(std::move(entry));
    });
}

// Built on first request and kept through later gatherings, so the geometry must stay at its
// address with its corners unchanged.
const TriangleTree& DrawnWorld::TreeOf(const Geometry& geometry) {
    auto& tree = trees[&geometry];
    if (!tree) tree = std::make_unique<TriangleTree>(geometry);
    return *tree;
}

std::optional<Crossing> DrawnWorld::NearestOn(Placed& entry, Vec3 from, Vec3 to, bool opaqueOnly) {
    std::optional<Crossing> nearest;
    const auto& parts = entry.renderer->mesh->Parts();
    if (entry.skinned && entry.skinnedCorners.empty()) {
        const std::span<const Mat4> bones = std::span{entry.matrices}.subspan(1);
        for (const auto& part : parts) {
            const Geometry& geometry = part.geometry;
            for (const std::uint32_t index : geometry.indices) {
                Mat4 blend = entry.matrices.front();
                if (!geometry.influences.empty()) {
                    const Influence& influence = geometry.influences[index];
                    blend = Mat4{0};
                    float total = 0;
                    // Weights are read up to the first zero after the first, so those in use must
                    // stand at the front. Dividing by their total makes up for sums other than
                    // one: 0.5 and 0.25 are scaled by 1/0.75.
                    for (int k = 0; k < 4 && (k == 0 || influence.weights[k] > 0); ++k) {
                        blend += bones[std::min<std::size_t>(influence.bones[k], bones.size() - 1)] *
                                 influence.weights[k];
                        total += influence.weights[k];
                    }
                    blend = blend * (1 / std::max(total, 1e-6f));
                }
                entry.skinnedCorners.push_back(blend * Vec4{geometry.vertices[index].position, 1});
            }
        }
    }

    std::size_t firstCorner = 0;
    for (const auto& part : parts) {
        const std::size_t cornerCount = part.geometry.indices.size();
        const bool counts = !opaqueOnly || part.material.surface != Surface::Blended;
        std::optional<Crossing> found;
        if (counts && entry.skinned) {
            for (std::size_t i = firstCorner; i < firstCorner + cornerCount; i += 3) {
                const auto& c = entry.skinnedCorners;
                Keep(found, Cross(from, to - from, c[i], c[i + 1], c[i + 2]));
            }
        } else if (counts) {
            // A matrix keeps shares along a line, so the share found in local space also holds in
            // the world.
            found = TreeOf(part.geometry).Nearest(entry.toLocal * Vec4{from, 1}, entry.toLocal * Vec4{to, 1});
            // A mirroring placement reverses the corners' winding in the world; the flip gives the
            // side that posed world corners would give.
            if (found && entry.mirrored) found->front = !found->front;
        }
        // Advances for parts left out too, since `skinnedCorners` holds the corners of all parts
        // one after another.
        firstCorner += cornerCount;
        if (found && part.material.doubleSided) found->front = true;
        if (found && opaqueOnly && !found->front) continue;
        Keep(nearest, found);
    }
    return nearest;
}

std::optional<DrawnWorld::Hit> DrawnWorld::Nearest(Vec3 from, Vec3 to, bool opaqueOnly) {
    std::optional<Hit> nearest;
    for (Placed& entry : placed) {
        if (!Passes(entry.reach, from, to - from)) continue;
        const auto found = NearestOn(entry, from, to, opaqueOnly);
        if (found && (!nearest || found->share < nearest->crossing.share))
            nearest = Hit{*found, entry.renderer};
    }
    return nearest;
}

}  // namespace test
