/*
 * Ties the special weapons to the shared shop logic in ShopTab: the constructor names the save
 * fields and counters for this page, and the overrides turn positions into weapon records and ids.
 * At the start the page takes the catalogue, flags the saved unlocks and then builds the labels.
 */
#include "game/shop/SpecialWeaponInfoInShop.h"

#include "game/level/GameManager.h"
#include "game/shop/ShopManagerScript.h"
#include "game/sound/AudioManager.h"

namespace game {

SpecialWeaponInfoInShop::SpecialWeaponInfoInShop()
    : ShopTab({.logTag = "SpecialWeaponInfoInShop",
               .videosLeftText = "Watch {} more",
               .ownedIds = &GameSaveData::unlockedSpecialWeapons,
               .equippedId = &GameSaveData::specialWeaponKey,
               .watchedVideos = &SaveManager::GetWatchedSpecialWeaponAds,
               .countVideo = &SaveManager::IncrementWatchedSpecialWeaponAds}) {}

void SpecialWeaponInfoInShop::OnStart() {
    // Comes before the two calls below, because ItemAt finds no weapon until the catalogue is set.
    if (ShopManagerScript::Instance) weaponInfo = ShopManagerScript::Instance->specialweaponsInfo;
    ApplySavedUnlocks();
    UpdateTextStatusofWeapons();
}

void SpecialWeaponInfoInShop::SelectWeapon(int uiId) {
    PlayButtonClick();
    if (Accepts(uiId)) EquipOrBuy(uiId);
}

void SpecialWeaponInfoInShop::UpdateRewardedStatus(int weaponId, const SpecialWeaponInfo::WeaponData& info) {
    ShowVideosLeft(rewardedStatusTexts, weaponId, info);
}

// Without a record the id is the position counted from 1, so index 2 gives 3.
int SpecialWeaponInfoInShop::GetWeaponId(int index, const SpecialWeaponInfo::WeaponData* info) {
    return info ? ItemId(info->weaponId, index) : IndexToWeaponId(index);
}

SpecialWeaponInfo::WeaponData* SpecialWeaponInfoInShop::ItemAt(int index) const {
    return weaponInfo ? RecordAt(weaponInfo->weapons, index) : nullptr;
}

// Ids count from 1 and the level's images from 0, so id 3 passes 2.
void SpecialWeaponInfoInShop::ShowEquipped(int id) {
    if (GameManager::Instance) GameManager::Instance->setweaponimage(id - 1);
}

}  // namespace game
