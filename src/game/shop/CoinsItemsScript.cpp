#include "game/shop/CoinsItemsScript.h"

#include "engine/ui/Button.h"
#include "game/ads/AdRequests.h"
#include "game/ads/FreeCoins.h"
#include "game/level/GameManager.h"
#include "game/save/SaveManager.h"
#include "game/sound/AudioManager.h"

namespace game {

void CoinsItemsScript::WireButtons() {
    if (!freecoinsButton) return;
    freecoinsButton->onClick.Clear();
    freecoinsButton->onClick.Add(*this, &CoinsItemsScript::FreeCoinsevent);
}

void CoinsItemsScript::FreeCoinsevent() {
    PlayButtonClick();
    RequestRewardedVideo({*this, &CoinsItemsScript::FreeCoinsClickedEvent});
}

void CoinsItemsScript::FreeCoinsClickedEvent() {
    PlayEffect("Reward");
    if (!GameManager::Instance) return;
    GameManager::Instance->AddPlayerMoney(kFreeCoins);
    // Paid for by a video that cannot be watched again, so it is stored at once.
    SaveManager::Instance->SaveGame();
}

}  // namespace game
