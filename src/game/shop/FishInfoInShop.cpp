/*
 * Adapts the shared shop page to fishing rods: the constructor hands ShopTab the rod fields and
 * counters of the save, and ItemAt serves the records. Enabling and disabling the page also starts
 * and stops its preview video.
 */
#include "game/shop/FishInfoInShop.h"

#include "engine/video/VideoPlayer.h"
#include "game/shop/ShopManagerScript.h"
#include "game/sound/AudioManager.h"

namespace game {

FishInfoInShop::FishInfoInShop()
    : ShopTab({.logTag = "FishInfoInShop",
               .videosLeftText = "Watch {} videos to unlock",
               .ownedIds = &GameSaveData::unlockedFishingRods,
               .equippedId = &GameSaveData::fishingrodKey,
               .watchedVideos = &SaveManager::GetWatchedRodAds,
               .countVideo = &SaveManager::IncrementWatchedRodAds}) {}

void FishInfoInShop::OnStart() {
    rodInfo = rodInfoSource;
    if (!rodInfo && ShopManagerScript::Instance) rodInfo = ShopManagerScript::Instance->fishingRodInfo;
    UpdateTextStatusofRods();
}

void FishInfoInShop::OnEnable() {
    // The base class rebuilds the labels here; without this call they would stay as last written.
    ShopTab::OnEnable();
    if (videoPlayer) videoPlayer->Play();
}

void FishInfoInShop::OnDisable() {
    if (videoPlayer) videoPlayer->Stop();
}

void FishInfoInShop::SelectRod(int uiId) {
    PlayButtonClick();
    if (Accepts(uiId)) EquipOrBuy(uiId);
}

void FishInfoInShop::UpdateRewardedStatus(int idx, const FishingRodInfo::RodData& info) {
    // Counts are kept by id, which starts at 1: the rod at index 0 is looked up as 1.
    ShowVideosLeft(rewardedStatusText, idx + 1, info);
}

FishingRodInfo::RodData* FishInfoInShop::ItemAt(int index) const {
    return rodInfo ? RecordAt(rodInfo->rods, index) : nullptr;
}

}  // namespace game
