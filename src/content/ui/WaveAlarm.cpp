/*
 * Works out on each late update what to tell the player about oncoming waves. The gaps to the
 * waves, nearest first, settle whether a warning is due; shelter then chooses between the banner
 * and the safe sign, and the trail is shown only while there is a place to go that is not yet
 * reached.
 */
#include "content/ui/WaveAlarm.h"

#include <fmt/core.h>

#include "content/ui/SafetyTrail.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/level/LevelPlaces.h"

namespace content {
namespace {

// In metres.
constexpr float kPassed = 1;  ///< Behind the player, where a wave no longer touches.
constexpr float kReadingStep = 10;
constexpr float kArrived = 1;  ///< Where the way has no more to say.

}  // namespace

// Late updates stop with the component, so whatever they left showing is cleared here.
void WaveAlarm::OnDisable() {
    SetActive(banner, false);
    SetActive(safe, false);
    if (trail) trail->Hide();
}

void WaveAlarm::OnLateUpdate(float /*dt*/) {
    const game::LevelPlaces* places = game::LevelPlaces::Instance.Get();
    if (!player || !waves || !caption || !places) return;
    const Vec3 at = player->Position();
    const std::vector<float> gaps = GapsAhead(at);
    // The position counts as negative before the line: with an approach of 5, a player at -4 is
    // warned and one at -6 is not. The check for an empty list must come before front().
    const bool warned = places->PastTheLine(at) >= -approach && !gaps.empty() && gaps.front() <= range;
    const bool sheltered = places->ShelterAt(at) != nullptr;
    SetActive(banner, warned && !sheltered);
    SetActive(safe, warned && sheltered);
    if (warned) caption->SetText(Reading(gaps));

    std::optional<Vec3> place;
    if (warned && !sheltered) {
        place = places->Refuge(at);
    } else if (chase && chase->IsActiveInHierarchy() && places->IsInRun(at)) {
        place = places->BackOverTheLine(at);
    }
    if (!trail) return;
    if (place && glm::distance(Flattened(*place), Flattened(at)) > kArrived) {
        trail->Show(places->WayTo(at, *place));
    } else {
        trail->Hide();
    }
}

std::string WaveAlarm::Reading(const std::vector<float>& gaps) {
    const auto metres = [](float gap) {
        return gap < kReadingStep ? std::string{"<10 m"}
                                  : fmt::format("{:.0f} m", std::floor(gap / kReadingStep) * kReadingStep);
    };
    std::string text = "Wave! " + metres(gaps.front());
    for (std::size_t i = 1; i < gaps.size() && i < kMostReadings; ++i)
        text += (i == 1 ? "\nthen " : ", ") + metres(gaps[i]);
    return text;
}

std::vector<float> WaveAlarm::GapsAhead(Vec3 at) const {
    std::vector<float> gaps;
    for (const auto& wave : waves->Children()) {
        if (!wave->IsActiveInHierarchy()) continue;
        const auto* body = wave->Get<Collider>();
        // Measures along z to the nearest point of the collider, as a deep wave arrives well
        // before its middle does.
        const float gap = (body ? body->ClosestPoint(at).z : wave->Position().z) - at.z;
        // A wave up to a metre behind still counts, as 0, so the warning holds until it is past.
        if (gap > -kPassed) gaps.push_back(std::max(gap, 0.0f));
    }
    std::ranges::sort(gaps);
    return gaps;
}

}  // namespace content
