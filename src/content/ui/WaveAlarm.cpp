#include "content/ui/WaveAlarm.h"

#include <fmt/core.h>

#include <limits>

#include "engine/ui/Text.h"

namespace content {
namespace {

// In metres.
constexpr float kPassed = 5;  ///< Behind the player, where a wave no longer touches.
constexpr float kReadingStep = 10;

}  // namespace

void WaveAlarm::OnLateUpdate(float /*dt*/) {
    if (!player || !waves || !caption) return;
    const float z = player->Position().z;
    const float gap = GapAhead(z);
    const bool threatened = z >= lineZ - approach && gap <= range;
    SetActive(banner, threatened);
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

}  // namespace content
