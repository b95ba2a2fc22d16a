#include "content/GlassFence.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

constexpr float kFrame = 0.07f;  ///< Half the width of a post, in metres.
constexpr float kRail = 0.045f;  ///< Half the width of the rail.
constexpr Color kGlass = Rgb(0xD8F4FF, 0.2f);
/// Frosted, so that a rail the camera looks along, close by, reads as glass rather than as a bar.
constexpr Color kRailColor = Rgb(0xF4FCFF, 0.55f);
constexpr Color kFrameColor = Rgb(0xFFF8EC);

void AddQuad(Geometry& geometry, const std::array<Vec3, 4>& corners, Vec3 normal) {
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (const Vec3 corner : corners) geometry.vertices.push_back({.position = corner, .normal = normal});
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) geometry.indices.push_back(first + i);
}

/// A box along the axes of the fence's own space.
void AddBox(Geometry& geometry, Vec3 low, Vec3 high) {
    const auto at = [&](int x, int y, int z) {
        return Vec3{x ? high.x : low.x, y ? high.y : low.y, z ? high.z : low.z};
    };
    AddQuad(geometry, {at(1, 0, 0), at(1, 1, 0), at(1, 1, 1), at(1, 0, 1)}, {1, 0, 0});
    AddQuad(geometry, {at(0, 0, 1), at(0, 1, 1), at(0, 1, 0), at(0, 0, 0)}, {-1, 0, 0});
    AddQuad(geometry, {at(0, 1, 0), at(0, 1, 1), at(1, 1, 1), at(1, 1, 0)}, {0, 1, 0});
    AddQuad(geometry, {at(0, 0, 1), at(1, 0, 1), at(1, 1, 1), at(0, 1, 1)}, {0, 0, 1});
    AddQuad(geometry, {at(1, 0, 0), at(0, 0, 0), at(0, 1, 0), at(1, 1, 0)}, {0, 0, -1});
}

/// A box collider of a placed model, seen from above: the model's nodes carry their half-sizes as scales.
struct Footprint {
    Vec2 low, high;
    float top;

    bool Holds(Vec2 point) const {
        return point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y;
    }
};

std::vector<const SceneObject*> SolidsOf(const SceneObject& model, std::string_view kind) {
    std::vector<const SceneObject*> solids;
    for (const auto& node : model.Children()) {
        if (node->name.starts_with(kind)) solids.push_back(node.get());
    }
    return solids;
}

Footprint FootprintOf(const SceneObject& solid) {
    const Vec3 centre = solid.LocalPosition(), half = solid.LocalScale();
    return {
        {centre.x - half.x, centre.z - half.z}, {centre.x + half.x, centre.z + half.z}, centre.y + half.y};
}

}  // namespace

SceneObject& AddGlassFence(SceneObject& parent, Vec3 from, Vec3 to, float bottom, float top) {
    const Vec3 along = Flattened(to - from);
    const float length = glm::length(along);
    SceneObject& fence = parent.AddChild("GlassFence", Flattened(from + to) * 0.5f);
    fence.SetLocalRotation(LookRotation(Vec3{-along.z, 0, along.x}));  // Its x runs from `from` to `to`.

    // The fence's space: x along it, y up, z across.
    const float half = length / 2;
    Geometry rail;
    AddBox(rail, {-half, top - 2 * kRail, -kRail}, {half, top, kRail});
    Geometry frame;
    // Posts only at the ends, so that nothing but glass stands between the camera and a player at the wall.
    for (const float x : {kFrame - half, half - kFrame}) {
        AddBox(frame, {x - kFrame, bottom, -kFrame}, {x + kFrame, top, kFrame});
    }
    Geometry pane;
    AddQuad(pane, {Vec3{-half, bottom, 0}, {-half, top, 0}, {half, top, 0}, {half, bottom, 0}}, {0, 0, -1});

    std::vector<Mesh::Part> parts;
    parts.push_back({std::move(frame), {.color = kFrameColor}});
    parts.push_back({std::move(rail), {.surface = Surface::Blended, .color = kRailColor}});
    parts.push_back({std::move(pane), {.surface = Surface::Blended, .doubleSided = true, .color = kGlass}});
    fence.Add<MeshRenderer>(std::make_shared<const Mesh>(std::move(parts)));
    return fence;
}

void AddGlassOverBarriers(SceneObject& model, float wallTop) {
    for (const SceneObject* barrier : SolidsOf(model, "Solid_Barrier")) {
        const Vec3 centre = barrier->LocalPosition(), halfSize = barrier->LocalScale();
        // A post stands inside something tall that is drawn, and needs no glass.
        const bool alongX = halfSize.x >= halfSize.z;
        const float reach = alongX ? halfSize.x : halfSize.z, thickness = alongX ? halfSize.z : halfSize.x;
        if (reach < 2 * thickness || centre.y + halfSize.y <= wallTop) continue;
        const Vec3 way = alongX ? Vec3{reach, 0, 0} : Vec3{0, 0, reach};
        AddGlassFence(model, centre - way, centre + way, wallTop, centre.y + halfSize.y);
    }
}

void AddGlassWhereFloorsMeetBarriers(SceneObject& model, float widestFloor, float railTop, float top) {
    constexpr float kStep = 0.5f;      ///< Metres between two places tried along a face.
    constexpr float kStanding = 0.4f;  ///< How far from the face the player's middle stands.
    std::vector<Footprint> floors, barriers;
    for (const SceneObject* floor : SolidsOf(model, "Solid_Floor")) {
        const Footprint footprint = FootprintOf(*floor);
        if (std::min(footprint.high.x - footprint.low.x, footprint.high.y - footprint.low.y) <= widestFloor)
            floors.push_back(footprint);
    }
    for (const SceneObject* barrier : SolidsOf(model, "Solid_Barrier"))
        barriers.push_back(FootprintOf(*barrier));
    const auto standable = [&](Vec2 point) {
        return std::ranges::any_of(floors, [&](const Footprint& floor) { return floor.Holds(point); }) &&
               std::ranges::none_of(barriers, [&](const Footprint& barrier) { return barrier.Holds(point); });
    };

    for (const Footprint& barrier : barriers) {
        if (barrier.top <= top) continue;
        const Vec2 corners[] = {
            barrier.low, {barrier.high.x, barrier.low.y}, barrier.high, {barrier.low.x, barrier.high.y}};
        for (int i = 0; i < 4; ++i) {
            const Vec2 from = corners[i], to = corners[(i + 1) % 4];
            const float length = glm::distance(from, to);
            const Vec2 along = (to - from) / length;
            const Vec2 out{along.y, -along.x};  // The corners run round the box anticlockwise from above.
            // Runs of places along the face where a player can stand against it.
            float start = -1;  // Where the run began along the face, while there is one.
            for (float t = kStep / 2;; t += kStep) {
                const bool within = t < length;
                const bool stands = within && standable(from + along * t + out * kStanding);
                if (stands && start < 0) start = t - kStep / 2;
                if (!stands && start >= 0) {
                    const Vec2 a = from + along * start, b = from + along * std::min(t - kStep / 2, length);
                    AddGlassFence(model, {a.x, 0, a.y}, {b.x, 0, b.y}, railTop, top);
                    start = -1;
                }
                if (!within) break;
            }
        }
    }
}

}  // namespace content
