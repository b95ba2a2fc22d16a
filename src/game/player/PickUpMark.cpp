#include "game/player/PickUpMark.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "game/gizmits/Gizmit.h"
#include "game/gizmits/GizmitLook.h"
#include "game/player/PlayerGizmitBuyer.h"

namespace game {

using namespace engine;

namespace {

constexpr float kAboveGround =
    0.15f;                       ///< Metres, so that the ring lies clear of the arrows painted on a lane.
constexpr float kPulse = 0.06f;  ///< How far the ring swells and shrinks, as a share of its size.
constexpr float kPulsesPerSecond = 1.5f;

}  // namespace

void PickUpMark::OnLateUpdate(float dt) {
    RestoreLabels();
    marked = buyer && buyer->IsActiveAndEnabled() ? buyer->nearest.Get() : nullptr;
    SetActive(ring, marked != nullptr);
    if (!marked) return;

    for (const Ref<Gizmit>& other : buyer->Candidates()) {
        if (other && other != marked) Style(*other, recededScale, false);
    }
    Style(*marked, leadScale, true);
    if (!ring) return;
    turned = std::fmod(turned + turnSpeed * dt, 360.0f);
    const float pulse = 1 + kPulse * std::sin(static_cast<float>(GetTime().now) * kPulsesPerSecond * 2 * kPi);
    ring->SetPosition(marked->Object().Position() + kUp * kAboveGround);
    ring->SetRotation(AroundAxis(kUp, turned));
    ring->SetLocalScale(pulse);
}

void PickUpMark::OnDisable() {
    RestoreLabels();
    marked = nullptr;
    SetActive(ring, false);
}

namespace {

Canvas* LabelsOf(const Gizmit& gizmit) {
    const auto* look = gizmit.Object().Get<GizmitLook>();
    return look && look->labels ? look->labels->Get<Canvas>() : nullptr;
}

}  // namespace

void PickUpMark::RestoreLabels() {
    for (const auto& [gizmit, nearFade] : styled) {
        Canvas* labels = gizmit ? LabelsOf(*gizmit) : nullptr;
        if (!labels) continue;
        labels->Object().SetLocalScale(1);
        labels->sortOrder = 0;
        labels->nearFade = nearFade;
    }
    styled.clear();
}

void PickUpMark::Style(Gizmit& gizmit, float scale, bool leads) {
    Canvas* labels = LabelsOf(gizmit);
    if (!labels) return;
    styled.push_back({gizmit, labels->nearFade});
    labels->Object().SetLocalScale(scale);
    if (!leads) return;
    // Ahead of every other label, even a nearer one that it overlaps.
    labels->sortOrder = 1;
    labels->nearFade = std::min(labels->nearFade, leadNearFade);
}

}  // namespace game
