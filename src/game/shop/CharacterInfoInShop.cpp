/*
 * Adapts the shared shop page to characters: the constructor hands ShopTab the save fields and
 * counters to work on, and the overrides supply records, ids and the effect of equipping. OnStart
 * fetches the catalogue first, because flagging saved unlocks and rebuilding labels both read it
 * through ItemAt.
 */
#include "game/shop/CharacterInfoInShop.h"

#include "engine/core/Log.h"
#include "game/level/PlayerObjectsToenable.h"
#include "game/shop/ShopManagerScript.h"
#include "game/sound/AudioManager.h"

namespace game {

CharacterInfoInShop::CharacterInfoInShop()
    : ShopTab({.logTag = "CharacterInfoInShop",
               .videosLeftText = "Watch {} more to unlock",
               .ownedIds = &GameSaveData::unlockedCharacters,
               .equippedId = &GameSaveData::selectedCharacterId,
               .watchedVideos = &SaveManager::GetWatchedAds,
               .countVideo = &SaveManager::IncrementWatchedAds}) {}

void CharacterInfoInShop::OnStart() {
    if (ShopManagerScript::Instance) characterInfo = ShopManagerScript::Instance->characterInfo;
    ApplySavedUnlocks();
    UpdateTextStatusofCharacters();
}

void CharacterInfoInShop::SelectCharacter(int uiId) {
    PlayButtonClick();
    if (!Accepts(uiId)) return;
    PlayButtonClick();
    EquipOrBuy(uiId);
}

void CharacterInfoInShop::UpdateRewardedStatus(int charId, const CharacterInfo::CharacterData& info) {
    if (!ShowVideosLeft(rewardedStatusTexts, charId, info)) return;
    engine::log::Info("[RewardSave] Char {} watched = {}", charId,
                      SaveManager::Instance->GetWatchedAds(charId));
}

CharacterInfo::CharacterData* CharacterInfoInShop::ItemAt(int index) const {
    return characterInfo ? RecordAt(characterInfo->characters, index) : nullptr;
}

int CharacterInfoInShop::IndexOfEquipped(int id) const {
    // ItemAt returns null past the last record, or at once without a catalogue, which ends the
    // loop.
    for (int i = 0; ItemAt(i); ++i) {
        if (ItemAt(i)->characterId == id) return i;
    }
    // No record carries this id, so the base class's mapping decides.
    return ShopTab::IndexOfEquipped(id);
}

void CharacterInfoInShop::ShowEquipped(int id) {
    // Ids count from 1 and skins from 0, so character 3 shows skin 2.
    if (const auto& skins = PlayerObjectsToenable::playerObjectsToenable) skins->ActiveObjects(id - 1);
}

}  // namespace game
