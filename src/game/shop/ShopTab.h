#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/save/SaveManager.h"
#include "game/shop/CatalogueItem.h"

namespace engine {
class Text;
}

namespace game {

/// A shop page that sells one kind of item. A tap equips an owned item and buys a locked one; when the coins
/// are short, a panel offers that item for rewarded videos. Buttons pass `uiId`, the position counted from 1.
class ShopTab : public engine::Component {
public:
    using Label = engine::Ref<engine::Text>;
    using Labels = std::vector<Label>;

    enum class ItemState { Locked, Owned, Selected };

    static constexpr engine::Color kYellow = engine::Rgb(0xFFEB04);

    engine::Color ownedColor = kYellow;
    engine::Color selectedColor = engine::kWhite;
    engine::Color priceColor = engine::kBlack;
    engine::Ref<engine::SceneObject> NotEnoughCashPanel;
    int selectedindex = 0;  ///< The item whose purchase last failed, which the video button works on.

    /// After the labels were rebuilt or the panel was opened, for whatever else shows the items' states.
    engine::Event<> onRefreshed;

    /// Closes the not-enough-money panel.
    void NoThanks();
    /// What the status label of the item at `index` tells.
    ItemState StateOf(int index) const;

    static int GetAdsNeeded(const CatalogueItem& info) { return std::max(1, info.adsToUnlock); }
    static std::string FormatMoney(float value);

protected:
    /// Where one kind of item lives in the save record, and how its page speaks.
    struct Kind {
        std::string_view logTag;
        std::string_view videosLeftText;  ///< With "{}" for the number.
        std::vector<std::int32_t> GameSaveData::*ownedIds;
        std::int32_t GameSaveData::*equippedId;
        int (SaveManager::*watchedVideos)(int id);
        void (SaveManager::*countVideo)(int id);
    };

    explicit ShopTab(const Kind& kind) : kind(kind) {}

    void OnEnable() override;

    /// The position of the item with the saved id, not yet limited to the list.
    virtual int IndexOfEquipped(int id) const { return std::max(id, 1) - 1; }

    /// Flags every item that the save record lists. No flag is cleared.
    void FlagSavedUnlocks();
    void RebuildLabels();
    /// Writes the shared label for one item. Returns whether it shows.
    bool ShowVideosLeft(const Label& label, int id, const CatalogueItem& info) const;

    /// Whether `uiId` names an item. It warns when not.
    bool Accepts(int uiId) const;
    void EquipOrBuy(int uiId);
    void Buy(int uiId);
    void RequestVideo();
    void CountVideo();

private:
    /// None without a catalogue and outside it.
    virtual CatalogueItem* ItemAt(int index) const = 0;
    virtual const Labels& StatusLabels() const = 0;
    /// Runs the page's `UpdateRewardedStatus` for the item at `index`.
    virtual void UpdateRewardedStatusAt(int index) = 0;

    /// The id that the item's labels go by.
    virtual int IdAt(int index) const { return index + 1; }
    /// The id that a tap, a purchase or a video writes to the save record.
    virtual int StoredIdAt(int index) const { return IdAt(index); }
    /// The position of a button's item; negative for none.
    virtual int IndexOfButton(int uiId) const { return std::max(uiId, 0) - 1; }
    /// Shows a newly equipped item in the level.
    virtual void ShowEquipped(int /*id*/) {}

    bool IsUnlocked(int id, const CatalogueItem& info) const;
    bool ShowsAsOwned(int index) const;
    int SelectedLabel() const;
    void UnlockAndEquip(int index);
    void Equip(int index);
    void RefreshOffer();

    Kind kind;
};

}  // namespace game
