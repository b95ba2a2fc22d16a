#include "content/ui/SafetyTrail.h"

#include <fmt/core.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

// In metres.
constexpr float kClearOfFeet = 1.1f;  ///< Where the first may lie, ahead of the player.
constexpr float kAboveGround = 0.07f;
constexpr float kFlowSpeed = 2.4f;  ///< Metres a second towards the place.
constexpr float kFadeIn = 1.2f;     ///< Over which the nearest fades in.

/// A flat V that points along +z, around the origin, `lift` metres up.
Geometry Arms(float scale, float lift) {
    const float halfWidth = 0.7f * scale, length = 0.75f * scale, thickness = 0.3f * scale;
    const Vec3 corners[] = {{-halfWidth, lift, -length / 2}, {-halfWidth, lift, -length / 2 + thickness},
                            {0, lift, length / 2},           {0, lift, length / 2 - thickness * 1.4f},
                            {halfWidth, lift, -length / 2},  {halfWidth, lift, -length / 2 + thickness}};
    Geometry geometry;
    for (const Vec3& corner : corners) geometry.vertices.push_back({.position = corner});
    // Two strips, each face up: left arm (0 1 2 3), right arm (3 2 5 4).
    geometry.indices = {0, 1, 2, 0, 2, 3, 3, 2, 5, 3, 5, 4};
    return geometry;
}

/// White, on a dark rim that keeps it clear of pale sand and lawn alike.
std::shared_ptr<const Mesh> Chevron() {
    const Material rim{
        .surface = Surface::Blended, .lit = false, .doubleSided = true, .color = Rgb(0x0B5E52, 0.55f)};
    const Material face{
        .surface = Surface::Blended, .lit = false, .doubleSided = true, .color = Rgb(0xF4FFFB)};
    return std::make_shared<Mesh>(std::vector<Mesh::Part>{{Arms(1.3f, 0), rim}, {Arms(1, 0.015f), face}});
}

}  // namespace

void SafetyTrail::OnCreate() {
    const auto mesh = Chevron();
    for (int i = 0; i < kMostChevrons; ++i) {
        SceneObject& chevron = Object().AddChild(fmt::format("Chevron{}", i));
        chevron.Add<MeshRenderer>(mesh).castsShadow = false;
        chevron.SetActive(false);
        chevrons.emplace_back(chevron);
    }
}

void SafetyTrail::Show(std::span<const Vec3> corners) {
    const float flowed = std::fmod(static_cast<float>(GetTime().now) * kFlowSpeed, kSpacing);
    std::size_t used = 0;
    float along = kClearOfFeet + flowed - kSpacing;  // Of the whole way, to the next chevron.
    float walked = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec3 from = corners[i - 1], to = corners[i];
        const float length = glm::length(Flattened(to - from));
        if (length <= 0) continue;
        const Quat facing = LookRotation(Flattened(to - from));
        for (; along <= walked + length && used < chevrons.size(); along += kSpacing) {
            if (along < kClearOfFeet - kSpacing * 0.5f) continue;
            SceneObject& chevron = *chevrons[used++];
            chevron.SetActive(true);
            chevron.SetPosition(Lerp(from, to, (along - walked) / length) + kUp * kAboveGround);
            chevron.SetRotation(facing);
            const float shown = Clamp01((along - kClearOfFeet + kSpacing * 0.5f) / kFadeIn);
            chevron.Get<MeshRenderer>()->tint = {1, 1, 1, 0.9f * shown};
        }
        walked += length;
    }
    for (std::size_t i = used; i < chevrons.size(); ++i) SetActive(chevrons[i], false);
    SetActive(beacon, true);
    if (beacon && !corners.empty()) beacon->SetPosition(Flattened(corners.back()) + kUp * beaconHeight);
}

void SafetyTrail::Hide() {
    for (const auto& chevron : chevrons) SetActive(chevron, false);
    SetActive(beacon, false);
}

}  // namespace content
