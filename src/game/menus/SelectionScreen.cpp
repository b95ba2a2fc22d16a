/*
 * Holds the flow that the selection scenes share, while a subclass supplies the models, the
 * current record and the ownership rules. Current goes by currentIndex, so that has to be set
 * before ShowItem, whose argument picks only the model. UpdateUI redraws from the record and
 * raises onRefreshed last, when the screen is up to date.
 */
#include "game/menus/SelectionScreen.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/level/SceneNames.h"
#include "game/save/SaveManager.h"
#include "game/shop/ShopTab.h"
#include "game/sound/AudioManager.h"

namespace game {

void SelectionScreen::OnClick_Previous() {
    // Wraps by the number of models: with 4 of them, index 0 goes to 3, and OnClick_Next takes 3
    // back to 0.
    Browse(currentIndex > 0 ? currentIndex - 1 : ModelCount() - 1);
}

void SelectionScreen::OnClick_Next() {
    Browse(currentIndex + 1 < ModelCount() ? currentIndex + 1 : 0);
}

void SelectionScreen::Browse(int index) {
    currentIndex = index;
    ShowItem(currentIndex);
    PlayButtonClick();
}

void SelectionScreen::OnClick_BuyWithCoins() {
    const CatalogueItem* item = Current();
    if (!item) return;
    if (item->RuntimeUnlocked) return engine::log::Info("Already unlocked.");
    // The flag is tested first so that an unlocked item is not charged, and nothing is unlocked
    // unless the price was taken.
    if (!TryTakeFromBalance(item->price)) return engine::log::Info("Not enough coins");

    ShowBalance();
    Unlock();
    UpdateUI();
    // Unlock may leave saving to its caller, as UnlockWeapon does, so the price and the unlock are
    // stored here.
    SaveManager::Instance->SaveGame();
    OnBought();
    PlayEffect("CashRegister");
}

void SelectionScreen::OnClick_BackButton() {
    PlayButtonClick();
    CurrentSave().scenename = scenes::kMainMenu;
    GetWorld().LoadSceneInBackground(scenes::kMainMenu);
}

void SelectionScreen::ShowItem(int index) {
    for (int i = 0; i < ModelCount(); ++i) SetActive(ModelAt(i), i == index);
    UpdateUI();
}

void SelectionScreen::UpdateUI() {
    const CatalogueItem* item = Current();
    if (!item) return;

    const bool locked = !ShowsAsUnlocked();
    SetActive(priceText, locked);
    if (priceText) priceText->SetText("Price: " + FormatMoney(static_cast<float>(item->price)));
    SetActive(StatusLabel(), locked);
    ShowVideosLeft();
    SetActive(priceBar, locked);
    SetActive(buyButtonRoot, locked);
    SetActive(selectButtonRoot, !locked);
    onRefreshed.Raise(*item);
}

void SelectionScreen::ShowBalance() {
    if (!coinsText || !SaveManager::Instance) return;
    coinsText->SetText(std::to_string(CurrentSave().playerMoney));
    if (const CatalogueItem* item = Current()) onRefreshed.Raise(*item);
}

std::int64_t SelectionScreen::ShowVideosLeft() {
    // WatchedVideos goes through the save manager, so without one the count is 0. Callers must
    // have checked that Current() exists.
    const int watched = SaveManager::Instance ? WatchedVideos() : 0;
    const std::int64_t left = VideosLeft(ShopTab::GetAdsNeeded(*Current()), watched);
    if (const auto label = StatusLabel()) label->SetText(fmt::format("Watch {} ads to unlock", left));
    return left;
}

std::optional<std::int64_t> SelectionScreen::CountVideo() {
    if (!Current()) return std::nullopt;
    if (IsOwned()) {
        UpdateUI();
        return std::nullopt;
    }
    AddWatchedVideo();
    return ShowVideosLeft();
}

std::string SelectionScreen::FormatMoney(float value) {
    return engine::text::Compact(value);
}

}  // namespace game
