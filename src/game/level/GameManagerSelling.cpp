/*
 * Two kinds of sale share one button: selling what a base slot holds, and selling carried gizmits
 * one at a time. OfferSale rebinds the click on each offer, so the button acts for whichever sale
 * was offered last. The slot sale remembers its slot in currentSellSlot between the offer and the
 * press, while the shop sale asks playerActionMaster afresh each time.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bases/BaseSlot.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"

namespace game {

void GameManager::ShowSellButton(BaseSlot* slot) {
    if (!slot || (playerActionMaster && playerActionMaster->IsCarrying())) return;
    currentSellSlot = slot;
    if (sellButton) OfferSale(slot->GetSellAmount(), &GameManager::OnSellButtonPressed);
    SetActive(buyButton, false);
}

void GameManager::HideSellButton(const BaseSlot* slot) {
    // Only the slot on offer may withdraw it. If slot A is shown, then slot B, a late hide for A
    // leaves B's offer standing.
    if (currentSellSlot != slot) return;
    currentSellSlot = nullptr;
    SetActive(sellButton, false);
}

void GameManager::OnSellButtonPressed() {
    if (!currentSellSlot) return;
    currentSellSlot->Sell();
    SetActive(sellButton, false);
    currentSellSlot = nullptr;
}

void GameManager::ShowShopSellButton() {
    if (!sellButton || !playerActionMaster) return;
    if (playerActionMaster->GetCarriedGizmitCount() == 0) {
        // A stall that does nothing when entered would look broken.
        ShowCenterMessage(kNothingToSellNotice);
        return HideShopSellButton();
    }
    OfferSale(playerActionMaster->GetNextCarriedSellPrice(), &GameManager::OnShopSellButtonPressed);
    SetActive(buyButton, false);
}

void GameManager::OnShopSellButtonPressed() {
    if (!playerActionMaster) return;
    const bool sold = playerActionMaster->SellOneCarriedGizmit();
    // With two gizmits carried, the first successful press leaves one and shows its price; the
    // second leaves none and hides the button. The click stays bound between presses, so only the
    // price needs refreshing.
    if (!sold || playerActionMaster->GetCarriedGizmitCount() == 0) return HideShopSellButton();
    ShowSellPrice(playerActionMaster->GetNextCarriedSellPrice());
}

void GameManager::HideShopSellButton() {
    SetActive(sellButton, false);
}

void GameManager::OfferSale(std::int64_t price, void (GameManager::*sell)()) {
    // Dereferenced without a test, so callers must check sellButton first, as both do.
    sellButton->SetActive(true);
    if (auto* button = sellButton->Get<engine::Button>()) {
        // Without clearing, handlers from earlier offers would also run on a press.
        button->onClick.Clear();
        button->onClick.Add(*this, sell);
    }
    ShowSellPrice(price);
}

void GameManager::ShowSellPrice(std::int64_t price) {
    if (sellButtonText) sellButtonText->SetText("Sell $" + FormatMoney(price));
}

}  // namespace game
