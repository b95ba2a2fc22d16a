/*
 * Lays out the active children afresh on each late update and pulses them in step.
 */
#include "content/ui/WarningRow.h"

namespace content {
namespace {

constexpr double kThrobsPerSecond = 2;
constexpr float kThrobSize = 0.025f;

}  // namespace

void WarningRow::OnLateUpdate(float /*dt*/) {
    const auto& banners = Object().Children();
    const auto shown = std::ranges::count_if(banners, &SceneObject::IsActive);
    SetActive(glow, shown > 0);

    const auto throb = static_cast<float>(std::sin(GetTime().now * kThrobsPerSecond * 2 * kPi));
    // Centres the row on 0: three children at a spacing of 100 go to -100, 0 and 100.
    float x = -spacing * static_cast<float>(shown - 1) / 2;
    for (const auto& banner : banners) {
        if (!banner->IsActive()) continue;
        banner->SetLocalPosition({x, 0, 0});
        banner->SetLocalScale(1 + kThrobSize * throb);
        x += spacing;
    }
}

}  // namespace content
