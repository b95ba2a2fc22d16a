#include "game/ads/OfferGuard.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "game/ads/InterstitialAdsScheduler.h"
#include "game/level/GameManager.h"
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

void OfferGuard::OnUpdate(float) {
    if (!scheduler) return;
    scheduler->isGameplayBusy =
        IsPlayerBusy() ||
        std::ranges::any_of(GetWorld().Use<engine::Ui>().ScreenCanvases(),
                            [](const engine::Canvas* canvas) { return ShowsPanel(canvas->Object()); });
}

bool OfferGuard::IsPlayerBusy() const {
    const auto& manager = GameManager::Instance;
    const PlayerActionMaster* hands = manager ? manager->playerActionMaster.Get() : nullptr;
    if (!hands) return false;
    // A knock-down holds the player still too, so it switches the hands off as well.
    return !hands->IsEnabled() || hands->IsCarrying() ||
           (runLine && hands->Object().Position().z >= runLine->Position().z) ||
           (waveWarning && waveWarning->IsActiveInHierarchy());
}

}  // namespace game
