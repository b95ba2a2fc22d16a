/*
 * Declares the character page as a thin layer over ShopTab: the public names forward to the base
 * class's buying, video and label steps, while the private overrides answer its questions about
 * records, ids and labels by index.
 */
#pragma once

#include <memory>

#include "game/shop/CharacterInfo.h"
#include "game/shop/ShopTab.h"

namespace game {

/// The shop's character page. The player wears an equipped character at once.
class CharacterInfoInShop final : public ShopTab {
public:
    std::shared_ptr<CharacterInfo> characterInfo;  ///< The shop manager's, from the page's start.
    Labels characterstatus;                        ///< In the catalogue's order.
    Label rewardedStatusTexts;

    CharacterInfoInShop();

    void SelectCharacter(int uiId);
    void BuyCharacter(int uiId) { Buy(uiId); }
    void UnlockCharacterByRewardedVideo() { RequestVideo(); }
    void UnlockCharacterByRewardedVideoEvent() { CountVideo(); }

    void ApplySavedUnlocks() { FlagSavedUnlocks(); }
    void UpdateTextStatusofCharacters() { RebuildLabels(); }
    void UpdateRewardedStatus(int charId, const CharacterInfo::CharacterData& info);

private:
    void OnStart() override;

    CharacterInfo::CharacterData* ItemAt(int index) const override;
    const Labels& StatusLabels() const override { return characterstatus; }
    // Dereferences ItemAt unchecked, so index must name an existing record; the calls in ShopTab
    // test that first.
    void UpdateRewardedStatusAt(int index) override { UpdateRewardedStatus(IdAt(index), *ItemAt(index)); }
    int IdAt(int index) const override { return ItemId(ItemAt(index)->characterId, index); }
    // Saved ids go by position, so the record at index 2 is stored as 3 whatever characterId it
    // carries.
    int StoredIdAt(int index) const override { return index + 1; }
    int IndexOfEquipped(int id) const override;
    void ShowEquipped(int id) override;
};

}  // namespace game
