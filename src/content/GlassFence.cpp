#include "content/GlassFence.h"

#include <array>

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
    std::vector<SceneObject*> barriers;
    for (const auto& node : model.Children()) {
        if (node->name.starts_with("Solid_Barrier")) barriers.push_back(node.get());
    }
    for (const SceneObject* barrier : barriers) {
        const Vec3 centre = barrier->LocalPosition(), halfSize = barrier->LocalScale();
        // A post stands inside something tall that is drawn, and needs no glass.
        const bool alongX = halfSize.x >= halfSize.z;
        const float reach = alongX ? halfSize.x : halfSize.z, thickness = alongX ? halfSize.z : halfSize.x;
        if (reach < 2 * thickness || centre.y + halfSize.y <= wallTop) continue;
        const Vec3 way = alongX ? Vec3{reach, 0, 0} : Vec3{0, 0, reach};
        AddGlassFence(model, centre - way, centre + way, wallTop, centre.y + halfSize.y);
    }
}

}  // namespace content
