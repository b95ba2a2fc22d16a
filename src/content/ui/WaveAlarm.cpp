#include "content/ui/WaveAlarm.h"

#include <fmt/core.h>

#include <limits>

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

// In metres.
constexpr float kPassed = 5;  ///< Behind the player, where a wave no longer touches.
constexpr float kReadingStep = 10;
constexpr float kBeaconHeight = 5;     ///< Below the cliff tops, so that it shows through the mouth.
constexpr float kInsideMouth = 3.5f;   ///< From a shelter's middle towards the run: out of a wave's reach.
constexpr float kTownStep = 4;         ///< Behind the line, where the town begins.
constexpr float kMouthHalfWidth = 20;  ///< Of the way into the run, less a margin.
constexpr float kArrived = 3;          ///< Where the pointers have no more to say.

}  // namespace

void WaveAlarm::OnLateUpdate(float /*dt*/) {
    if (!player || !waves || !caption) return;
    const float z = player->Position().z;
    const float gap = GapAhead(z);
    const bool threatened = z >= lineZ - approach && gap <= range;
    SetActive(banner, threatened);
    const Vec3 refuge = Refuge(player->Position());
    const bool pointed = threatened && glm::length(Flattened(refuge - player->Position())) > kArrived;
    SetActive(beacon, pointed);
    if (pointed && beacon) beacon->SetPosition(refuge + kUp * kBeaconHeight);
    Point(player->Position(), pointed ? refuge : player->Position());
    if (threatened)
        caption->SetText(fmt::format("Wave! {:.0f} m", std::ceil(gap / kReadingStep) * kReadingStep));
}

float WaveAlarm::GapAhead(float z) const {
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& wave : waves->Children()) {
        const float gap = wave->Position().z - z;
        if (gap > -kPassed) nearest = std::min(nearest, std::max(gap, 0.0f));
    }
    return nearest;
}

Vec3 WaveAlarm::Refuge(Vec3 from) const {
    // Whoever still stands in the town is out of the waves' way already.
    if (from.z <= lineZ - kTownStep) return Flattened(from);
    Vec3 nearest{std::clamp(from.x, -kMouthHalfWidth, kMouthHalfWidth), 0, lineZ - kTownStep};
    for (const auto& shelter : shelters) {
        const Vec3 inside = shelter ? shelter->ToWorld(kForward * kInsideMouth) : nearest;
        if (glm::distance(inside, from) < glm::distance(nearest, from)) nearest = inside;
    }
    return nearest;
}

/// Up on the screen is straight ahead of the camera.
void WaveAlarm::Point(Vec3 from, Vec3 to) {
    const Camera* camera = Camera::Main(GetWorld());
    const Vec3 way = Flattened(to - from);
    const bool shown = camera && way != kZero;
    SetActive(pointer, shown);
    if (!shown || !pointer) return;
    const Vec3 ahead = Normalized(Flattened(camera->Object().Forward()));
    const float right = glm::dot(way, Vec3{ahead.z, 0, -ahead.x});
    const float angle = glm::degrees(std::atan2(right, glm::dot(way, ahead)));
    pointer->SetLocalRotation(FromEuler({0, 0, -angle}));
}

}  // namespace content
