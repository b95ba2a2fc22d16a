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

/// A flat V that points along +z, around the origin.
std::shared_ptr<const Mesh> Chevron() {
    constexpr float kHalfWidth = 0.7f, kLength = 0.75f, kThickness = 0.3f;
    const Vec3 corners[] = {{-kHalfWidth, 0, -kLength / 2},
                            {-kHalfWidth, 0, -kLength / 2 + kThickness},
                            {0, 0, kLength / 2},
                            {0, 0, kLength / 2 - kThickness * 1.4f},
                            {kHalfWidth, 0, -kLength / 2},
                            {kHalfWidth, 0, -kLength / 2 + kThickness}};
    Geometry geometry;
    for (const Vec3& corner : corners) geometry.vertices.push_back({.position = corner});
    // Two strips, each face up: left arm (0 1 2 3), right arm (3 2 5 4).
    geometry.indices = {0, 1, 2, 0, 2, 3, 3, 2, 5, 3, 5, 4};
    Material material{.surface = Surface::Blended, .lit = false, .doubleSided = true, .color = Rgb(0xE9FFF6)};
    return std::make_shared<Mesh>(std::vector<Mesh::Part>{{std::move(geometry), material}});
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
