/*
 * Implements the shop page shared by the item kinds. Presses arrive through EquipOrBuy, Buy or
 * RequestVideo; whether an item is bought or earned by videos, UnlockAndEquip and then Equip
 * change the save record in memory, and the caller stores it with SaveGame. Derived pages supply
 * records, ids and labels through virtual calls, and kind points at the save fields and counters
 * to use. A purchase that fails for want of money sets selectedindex, which tells CountVideo what
 * the next video pays for.
 */
#include "game/shop/ShopTab.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/storage/SaveTogether.h"
#include "engine/ui/Text.h"
#include "game/ads/AdRequests.h"
#include "game/level/GameManager.h"
#include "game/sound/AudioManager.h"

namespace game {
namespace {

void Write(const ShopTab::Label& label, std::string_view text, engine::Color color) {
    if (!label) return;
    label->SetText(text);
    label->color = color;
}

void Notify(const std::string& message) {
    if (GameManager::Instance) GameManager::Instance->ShowCenterMessage(message);
}

}  // namespace

std::string ShopTab::FormatMoney(float value) {
    return engine::text::Compact(value);
}

// Stands and selection scenes unlock and equip items while the page is hidden. Before its start the page
// has no catalogue, and this does nothing.
void ShopTab::OnEnable() {
    RebuildLabels();
}

void ShopTab::FlagSavedUnlocks() {
    if (!SaveManager::Instance) return;
    for (int i = 0; CatalogueItem* item = ItemAt(i); ++i) {
        if (ListsId(CurrentSave().*kind.ownedIds, IdAt(i))) item->RuntimeUnlocked = true;
    }
}

bool ShopTab::IsUnlocked(int id, const CatalogueItem& info) const {
    return info.unlockedByDefault || info.RuntimeUnlocked || ListsId(CurrentSave().*kind.ownedIds, id);
}

// A price of 0 or less reads as owned here even while IsUnlocked is false; a press on such an item
// still goes through Buy.
bool ShopTab::ShowsAsOwned(int index) const {
    const CatalogueItem* item = ItemAt(index);
    return item && (item->price <= 0 || IsUnlocked(IdAt(index), *item));
}

int ShopTab::SelectedLabel() const {
    const int last = static_cast<int>(StatusLabels().size()) - 1;
    // With more records than labels, an equipped item past the last label marks that last one:
    // index 5 with 4 labels gives 3. With no labels last is -1, so RebuildLabels tests for that
    // before indexing.
    return std::min(IndexOfEquipped(CurrentSave().*kind.equippedId), last);
}

ShopTab::ItemState ShopTab::StateOf(int index) const {
    if (index == SelectedLabel()) return ItemState::Selected;
    return ShowsAsOwned(index) ? ItemState::Owned : ItemState::Locked;
}

void ShopTab::RebuildLabels() {
    if (!SaveManager::Instance || !ItemAt(0)) return;
    const Labels& labels = StatusLabels();
    for (int i = 0; i < std::ssize(labels) && ItemAt(i); ++i) {
        const Label& label = labels[static_cast<std::size_t>(i)];
        if (ShowsAsOwned(i)) {
            Write(label, "Owned", ownedColor);
        } else {
            Write(label, "Price: " + FormatMoney(static_cast<float>(ItemAt(i)->price)), priceColor);
        }
        UpdateRewardedStatusAt(i);
    }
    // Written after the loop, so that it replaces the Owned or Price text of the equipped item.
    if (!labels.empty()) Write(labels[static_cast<std::size_t>(SelectedLabel())], "Selected", selectedColor);
    // Runs last, because the loop may have left a label shared by all items showing the last one's
    // count.
    RefreshOffer();
}

/// While the panel is open, the shared label tells of the item that its video button works on.
void ShopTab::RefreshOffer() {
    if (NotEnoughCashPanel && NotEnoughCashPanel->IsActive() && ItemAt(selectedindex)) {
        UpdateRewardedStatusAt(selectedindex);
    }
    onRefreshed.Raise();
}

bool ShopTab::ShowVideosLeft(const Label& label, int id, const CatalogueItem& info) const {
    if (!label) return false;
    const bool locked = !IsUnlocked(id, info);
    SetActive(label, locked);
    if (locked) {
        const int watched = (*SaveManager::Instance.*kind.watchedVideos)(id);
        label->SetText(
            fmt::format(fmt::runtime(kind.videosLeftText), VideosLeft(GetAdsNeeded(info), watched)));
    } else {
        label->SetText("");
    }
    return locked;
}

bool ShopTab::Accepts(int uiId) const {
    if (ItemAt(IndexOfButton(uiId))) return true;
    engine::log::Warning("[{}] Bad index {}", kind.logTag, uiId);
    return false;
}

void ShopTab::EquipOrBuy(int uiId) {
    const int index = IndexOfButton(uiId);
    if (!IsUnlocked(IdAt(index), *ItemAt(index))) return Buy(uiId);
    Equip(index);
    SaveManager::Instance->SaveGame();
}

void ShopTab::Buy(int uiId) {
    PlayButtonClick();
    if (!Accepts(uiId)) return;
    const int index = IndexOfButton(uiId);
    if (!TryTakeFromBalance(ItemAt(index)->price)) {
        // Remembered before the panel opens, since its video button and RefreshOffer both work on
        // this index.
        selectedindex = index;
        Notify("Not Enough Money!");
        SetActive(NotEnoughCashPanel, true);
        return RefreshOffer();
    }
    if (GameManager::Instance) GameManager::Instance->UpdateMoneyUI();
    UnlockAndEquip(index);
    SaveManager::Instance->SaveGame();
}

void ShopTab::RequestVideo() {
    PlayButtonClick();
    RequestRewardedVideo({*this, &ShopTab::CountVideo});
}

void ShopTab::CountVideo() {
    const CatalogueItem* item = ItemAt(selectedindex);
    if (!item) return;
    SaveManager& store = *SaveManager::Instance;
    const int id = StoredIdAt(selectedindex);
    // The video that completes the count and the unlock that it pays for are stored in one write.
    const engine::SaveTogether together{GetWorld()};
    (store.*kind.countVideo)(id);
    // With 3 needed, the third video leaves 0 and falls through to the unlock.
    const std::int64_t left = VideosLeft(GetAdsNeeded(*item), (store.*kind.watchedVideos)(id));
    if (left > 0) {
        Notify(fmt::format("Watch {} more to unlock.", left));
        return RebuildLabels();
    }
    UnlockAndEquip(selectedindex);
    UpdateRewardedStatusAt(selectedindex);
    store.SaveGame();
}

void ShopTab::UnlockAndEquip(int index) {
    // The flag is set before Equip rebuilds the labels, which read it to show the item as owned.
    // The id is added once, so gaining an owned item again leaves the list unchanged.
    ItemAt(index)->RuntimeUnlocked = true;
    AddIdOnce(CurrentSave().*kind.ownedIds, StoredIdAt(index));
    Equip(index);
}

// The save record changes first, because RebuildLabels finds the selected label from it. Storing
// the record is left to the caller.
void ShopTab::Equip(int index) {
    const int id = StoredIdAt(index);
    CurrentSave().*kind.equippedId = id;
    ShowEquipped(id);
    RebuildLabels();
}

void ShopTab::NoThanks() {
    PlayButtonClick();
    SetActive(NotEnoughCashPanel, false);
}

}  // namespace game
