#include "content/CameraSolids.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/Layers.h"

namespace content {
namespace {

// In metres, but for the counts and shares.
constexpr float kKnee = 0.65f;     ///< A little above a knee, so that the camera may pass through meadows.
constexpr float kSmallest = 1.2f;  ///< Parts smaller than this every way hide nobody for long.
constexpr float kReach = 10;       ///< From the walkable floors; the camera keeps nearer to them.
constexpr float kMostCellsAcross = 8;  ///< Along each side of a small part, so that boxes follow its curves.
constexpr float kNarrowestCell = 0.3f;
constexpr float kWidestCell = 1.5f;   ///< Unless the part is huge...
constexpr float kMostCellsEver = 10;  ///< ...when it has this many cells along that side.
constexpr float kFilledGap = 0.3f;    ///< Air within a column that counts as solid.
constexpr float kThinnest = 0.1f;     ///< A thinner shell is thickened to this.
constexpr float kSameExtent = 0.25f;  ///< Neighbouring boxes that differ by no more are joined.
constexpr float kFilledShare = 1.1f;  ///< Or when what holds both is at most this times their sum.

/// A stretch of height that something fills.
struct Span {
    float low;
    float high;
};

struct Box {
    Vec3 low;
    Vec3 high;
};

using Polygon = std::vector<Vec3>;

/// Keeps the part of `polygon` where coordinate `axis` is at least `limit` (or at most, when `below`).
void Clip(Polygon& polygon, int axis, float limit, bool below, Polygon& scratch) {
    scratch.clear();
    const auto inside = [&](const Vec3& p) { return below ? p[axis] <= limit : p[axis] >= limit; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3& from = polygon[i];
        const Vec3& to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) scratch.push_back(from);
        if (inside(from) != inside(to)) {
            const float share = (limit - from[axis]) / (to[axis] - from[axis]);
            scratch.push_back(from + (to - from) * share);
        }
    }
    polygon.swap(scratch);
}

/// The stretches of a vertical line that lie inside a closed surface: each from a face turned up down
/// to the next face turned down. A part without a bottom, such as a roof, is only its surface.
/// `crossings` are heights, each with whether its face is turned up.
std::vector<Span> Inside(std::vector<std::pair<float, bool>>& crossings) {
    std::ranges::sort(crossings, std::greater{}, &std::pair<float, bool>::first);
    std::vector<Span> inside;
    std::optional<float> top;
    for (const auto& [y, facingUp] : crossings) {
        if (facingUp && !top) top = y;
        if (!facingUp && top) inside.push_back({y, *std::exchange(top, std::nullopt)});
    }
    return inside;
}

float Volume(const Box& box) {
    const Vec3 size = box.high - box.low;
    return size.x * size.y * size.z;
}

Box Union(const Box& one, const Box& other) {
    return {glm::min(one.low, other.low), glm::max(one.high, other.high)};
}

bool Touch(const Box& one, const Box& other, float gap) {
    return glm::all(glm::lessThanEqual(one.low, other.high + gap)) &&
           glm::all(glm::lessThanEqual(other.low, one.high + gap));
}

/// Joins, for as long as any two do, the boxes that `belong` together.
template <class Belong>
void Join(std::vector<Box>& boxes, Belong belong) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (!belong(boxes[i], boxes[j])) continue;
                boxes[i] = Union(boxes[i], boxes[j]);
                boxes[j] = boxes.back();
                boxes.pop_back();
                joined = true;
                --j;
            }
        }
    }
}

/// Within a cell: heights that overlap, or nearly.
bool SameColumn(const Box& one, const Box& other) {
    return one.low.y <= other.high.y + kFilledGap && other.low.y <= one.high.y + kFilledGap;
}

/// Across cells: boxes that meet face to face, and are alike on both other axes or nearly fill what holds
/// both.
bool SideBySide(const Box& one, const Box& other) {
    int alike = 0;
    for (int axis = 0; axis < 3; ++axis) {
        alike += std::abs(one.low[axis] - other.low[axis]) <= kSameExtent &&
                 std::abs(one.high[axis] - other.high[axis]) <= kSameExtent;
    }
    const Box both = Union(one, other);
    return Touch(one, other, 1e-3f) &&
           (alike >= 2 || Volume(both) <= kFilledShare * (Volume(one) + Volume(other)));
}

/// Boxes over a grid of the mesh's floor plan: in each cell, one round each piece of surface that it
/// holds and one through what the surface encloses at its middle; then joined where they fill each other out.
std::vector<Box> BoxesOf(const Mesh& mesh) {
    const Bounds& bounds = mesh.LocalBounds();
    const Vec3 size = bounds.Size();
    if (bounds.high.y < kKnee || std::max({size.x, size.y, size.z}) < kSmallest) return {};
    // Each way on its own, so that the rounded side of a long hedge or wall is not one cell deep.
    const auto cells = [](float across) {
        const float cell = std::max(std::clamp(across / kMostCellsAcross, kNarrowestCell, kWidestCell),
                                    across / kMostCellsEver);
        return std::max(1, static_cast<int>(std::ceil(across / cell)));
    };
    const int columns = cells(size.x);
    const int rows = cells(size.z);
    const float width = size.x / static_cast<float>(columns);
    const float depth = size.z / static_cast<float>(rows);
    const auto cellX = [&](float x) {
        return std::clamp(static_cast<int>((x - bounds.low.x) / width), 0, columns - 1);
    };
    const auto cellZ = [&](float z) {
        return std::clamp(static_cast<int>((z - bounds.low.z) / depth), 0, rows - 1);
    };

    const std::size_t cellCount = static_cast<std::size_t>(columns * rows);
    std::vector<std::vector<Box>> pieces(cellCount);
    std::vector<std::vector<std::pair<float, bool>>> crossings(cellCount);
    Polygon polygon;
    Polygon scratch;
    for (const Mesh::Part& part : mesh.Parts()) {
        const Geometry& geometry = part.geometry;
        for (std::size_t t = 0; t + 2 < geometry.indices.size(); t += 3) {
            const Vec3 a = geometry.vertices[geometry.indices[t]].position;
            const Vec3 b = geometry.vertices[geometry.indices[t + 1]].position;
            const Vec3 c = geometry.vertices[geometry.indices[t + 2]].position;
            const Vec3 normal = glm::cross(b - a, c - a);
            const Vec3 low = glm::min(a, glm::min(b, c));
            const Vec3 high = glm::max(a, glm::max(b, c));
            for (int i = cellX(low.x); i <= cellX(high.x); ++i) {
                for (int j = cellZ(low.z); j <= cellZ(high.z); ++j) {
                    const float x0 = bounds.low.x + width * static_cast<float>(i);
                    const float z0 = bounds.low.z + depth * static_cast<float>(j);
                    const std::size_t at = static_cast<std::size_t>(j * columns + i);
                    polygon.assign({a, b, c});
                    Clip(polygon, 0, x0, false, scratch);
                    Clip(polygon, 0, x0 + width, true, scratch);
                    Clip(polygon, 2, z0, false, scratch);
                    Clip(polygon, 2, z0 + depth, true, scratch);
                    if (polygon.empty()) continue;
                    Box piece{polygon.front(), polygon.front()};
                    for (const Vec3& corner : polygon) piece = Union(piece, {corner, corner});
                    pieces[at].push_back(piece);

                    // Where the cell's middle line passes through the triangle.
                    if (std::abs(normal.y) < 1e-9f) continue;
                    const Vec2 middle{x0 + width / 2, z0 + depth / 2};
                    const auto side = [&](Vec3 p, Vec3 q) {
                        return (q.x - p.x) * (middle.y - p.z) - (q.z - p.z) * (middle.x - p.x);
                    };
                    const float ab = side(a, b);
                    const float bc = side(b, c);
                    const float ca = side(c, a);
                    if ((ab < 0 || bc < 0 || ca < 0) && (ab > 0 || bc > 0 || ca > 0)) continue;
                    const float y =
                        a.y - (normal.x * (middle.x - a.x) + normal.z * (middle.y - a.z)) / normal.y;
                    crossings[at].emplace_back(y, normal.y > 0);
                }
            }
        }
    }

    std::vector<Box> boxes;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const std::size_t at = static_cast<std::size_t>(j * columns + i);
            std::vector<Box>& found = pieces[at];
            if (found.empty()) continue;
            // What the surface encloses reaches no further across the cell than the surface does.
            Box across = found.front();
            for (const Box& piece : found) across = Union(across, piece);
            for (const Span& span : Inside(crossings[at])) {
                found.push_back(
                    {{across.low.x, span.low, across.low.z}, {across.high.x, span.high, across.high.z}});
            }
            Join(found, SameColumn);
            for (Box& box : found) {
                if (box.high.y < kKnee) continue;
                const Vec3 middle = (box.low + box.high) / 2.0f;
                box.low = glm::min(box.low, middle - kThinnest / 2);
                box.high = glm::max(box.high, middle + kThinnest / 2);
                boxes.push_back(box);
            }
        }
    }
    Join(boxes, SideBySide);
    return boxes;
}

/// The walkable floors' boxes in the world, as far out as the camera may come.
std::vector<Bounds> ReachOf(const SceneObject& model) {
    std::vector<Bounds> reach;
    const auto visit = [&](const auto& self, const SceneObject& node) -> void {
        if (node.name.starts_with("Solid_Floor")) {
            Bounds box;
            for (const float x : {-1.0f, 1.0f}) {
                for (const float z : {-1.0f, 1.0f}) box.Include(node.ToWorld(Vec3{x, 0, z}));
            }
            box.low -= Vec3{kReach, 1000, kReach};
            box.high += Vec3{kReach, 1000, kReach};
            reach.push_back(box);
        }
        for (const auto& child : node.Children()) self(self, *child);
    };
    const SceneObject* top = &model;
    while (top->Parent()) top = top->Parent();
    visit(visit, *top);
    return reach;
}

bool Within(const std::vector<Bounds>& reach, const Bounds& local, const SceneObject& node) {
    Bounds placed;
    for (int corner = 0; corner < 8; ++corner) {
        placed.Include(
            node.ToWorld({corner & 1 ? local.high.x : local.low.x, corner & 2 ? local.high.y : local.low.y,
                          corner & 4 ? local.high.z : local.low.z}));
    }
    return std::ranges::any_of(reach, [&](const Bounds& box) {
        return glm::all(glm::lessThanEqual(box.low, placed.high)) &&
               glm::all(glm::lessThanEqual(placed.low, box.high));
    });
}

using Cache = std::map<const Mesh*, std::vector<Box>>;

void AddTo(SceneObject& node, const std::vector<Bounds>& reach, Cache& cache) {
    if (node.name.starts_with("Ground") || node.layer == game::layers::kCameraSolid) return;
    // What fades is looked through, and needs no boxes.
    if (const auto* renderer = node.Get<MeshRenderer>(); renderer && renderer->mesh && !renderer->fades &&
                                                         Within(reach, renderer->mesh->LocalBounds(), node)) {
        auto [entry, isNew] = cache.try_emplace(renderer->mesh.get());
        if (isNew) entry->second = BoxesOf(*renderer->mesh);
        if (!entry->second.empty()) {
            SceneObject& solids = node.AddChild("CameraSolid");
            solids.layer = game::layers::kCameraSolid;
            for (const Box& box : entry->second) {
                solids.Add<BoxCollider>(box.high - box.low, (box.low + box.high) / 2.0f);
            }
        }
    }
    // By index, as the loop adds children.
    const auto& children = node.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->name != "CameraSolid") AddTo(*children[i], reach, cache);
    }
}

}  // namespace

void AddCameraSolids(SceneObject& model) {
    model.GetWorld().Use<Physics>().SetQueriedOnly(game::layers::kCameraSolid);
    const std::vector<Bounds> reach = ReachOf(model);
    if (reach.empty()) return;
    Cache cache;
    AddTo(model, reach, cache);
}

}  // namespace content
