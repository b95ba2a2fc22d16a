#include "game/ads/OfferGuard.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"
#include "game/ads/InterstitialAdsScheduler.h"
#include "game/level/GameManager.h"

namespace game {

void OfferGuard::OnUpdate(float) {
    const bool isPlaying = GameManager::Instance && GameManager::Instance->playerActionMaster;
    if (scheduler) scheduler->isGameplayBusy = !isPlaying || IsAnyPanelOpen();
}

bool OfferGuard::IsAnyPanelOpen() const {
    return std::ranges::any_of(GetWorld().Use<engine::Ui>().ScreenCanvases(), [this](const engine::Canvas* canvas) {
        return canvas->sortOrder >= lowestPanelOrder && canvas->sortOrder <= highestPanelOrder &&
               canvas->Object().GetInChildren<engine::Graphic>();
    });
}

}  // namespace game
