#include "game/ads/OfferGuard.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/scene/World.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/ads/InterstitialAdsScheduler.h"
#include "game/level/GameManager.h"
#include "game/level/LevelPlaces.h"
#include "game/player/PlayerActionMaster.h"

namespace game {

namespace {

/// Panels are what keeps touches from the game; a notice does not.
bool ShowsPanel(const engine::SceneObject& object) {
    if (!object.IsActive()) return false;
    const auto* image = object.Get<engine::Image>();
    return (image && image->blocksTouches) ||
           std::ranges::any_of(object.Children(), [](const auto& child) { return ShowsPanel(*child); });
}

}  // namespace

void OfferGuard::OnUpdate(float dt) {
    if (!scheduler) return;
    // Each is asked in every frame, since the player's speed is measured from one to the next.
    const bool active = IsPlayerActive(dt);
    const bool busy =
        IsPlayerBusy() || active || ShowsMoment() ||
        std::ranges::any_of(GetWorld().Use<engine::Ui>().ScreenCanvases(),
                            [](const engine::Canvas* canvas) { return ShowsPanel(canvas->Object()); });
    const double now = GetTime().now;
    if (busy) busyUntil = now + calmSeconds;
    scheduler->isGameplayBusy = busy || now < busyUntil;
}

bool OfferGuard::IsPlayerActive(float dt) {
    const bool touching =
        std::ranges::any_of(controls, [](const auto& control) { return control && control->IsHeld(); });
    const auto& manager = GameManager::Instance;
    const PlayerActionMaster* hands = manager ? manager->playerActionMaster.Get() : nullptr;
    if (!hands) return touching;
    const engine::Vec3 at = hands->Object().Position();
    const float moved = glm::length(engine::Flattened(at - std::exchange(lastPosition, at)));
    return touching || (dt > 0 && moved > stillSpeed * dt);
}

/// The money pop-up and the notices tell of a reward or of news, which an offer would cover.
bool OfferGuard::ShowsMoment() const {
    const auto& manager = GameManager::Instance;
    if (!manager) return false;
    return std::ranges::any_of(
        std::array{manager->moneyDeductText, manager->allBasesFullText},
        [](const auto& label) { return label && label->Object().IsActiveInHierarchy(); });
}

bool OfferGuard::IsPlayerBusy() const {
    const auto& manager = GameManager::Instance;
    const PlayerActionMaster* hands = manager ? manager->playerActionMaster.Get() : nullptr;
    if (!hands) return false;
    // A knock-down holds the player still too, so it switches the hands off as well.
    const LevelPlaces* places = LevelPlaces::Instance.Get();
    return !hands->IsEnabled() || hands->IsCarrying() ||
           (places && places->IsInRun(hands->Object().Position())) ||
           (waveWarning && waveWarning->IsActiveInHierarchy());
}

}  // namespace game
