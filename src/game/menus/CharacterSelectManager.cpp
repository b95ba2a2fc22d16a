/*
 * Fills in the character side of SelectionScreen, whose browsing and buying run through the
 * overrides here, and adds free coins, unlocking by video and the mode panel. OnStart borrows the
 * shop manager's catalogue and refreshes each record's RuntimeUnlocked, the flag that decides what
 * the screen shows. Rewarded videos work in pairs: the click method makes the request and passes
 * the matching Event method as its callback.
 */
#include "game/menus/CharacterSelectManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/SaveTogether.h"
#include "engine/ui/Text.h"
#include "game/ads/AdRequests.h"
#include "game/ads/FreeCoins.h"
#include "game/save/SaveManager.h"
#include "game/shop/ShopManagerScript.h"
#include "game/sound/AudioManager.h"

namespace game {

void CharacterSelectManager::OnStart() {
    charactersinfo = ShopManagerScript::Instance ? ShopManagerScript::Instance->characterInfo : nullptr;
    RequestSmallBanners();
    if (!charactersinfo || charactersinfo->characters.empty())
        return engine::log::Warning("[CharacterSelectManager] There are no characters to choose from.");

    auto& records = charactersinfo->characters;
    // The emptiness test above keeps the upper bound at 0 or more, as std::clamp needs. With 5
    // records, a startIndex of 9 becomes 4. The result stands only if no record has the saved id.
    currentIndex = std::clamp(startIndex, 0, static_cast<int>(records.size()) - 1);
    const int wanted = SaveManager::Instance ? std::max(CurrentSave().selectedCharacterId, 1) : 1;
    const auto saved = std::ranges::find(records, wanted, &CharacterInfo::CharacterData::characterId);
    if (saved != records.end()) currentIndex = static_cast<int>(saved - records.begin());

    // ShowsAsUnlocked reads nothing but this flag, so it has to be set before ShowCharacter
    // updates the buttons.
    for (auto& record : records) record.RuntimeUnlocked = IsCharacterUnlocked(record);
    ShowCharacter(currentIndex);
    ShowBalance();
}

void CharacterSelectManager::OnClick_Select() {
    if (!Current()) return;
    CurrentSave().selectedCharacterId = Current()->characterId;
    CurrentSave().fishingrodKey = 1;
    SaveManager::Instance->SaveGame();
    engine::log::Info("Selected: {}", Current()->characterId);
    SetActive(fakeloadingPanel, true);
    SetActive(ModePanel, true);
    PlayButtonClick();
}

void CharacterSelectManager::FreeCoinsClicked() {
    RequestRewardedVideo({*this, &CharacterSelectManager::FreeCoinsClickedEvent});
}

void CharacterSelectManager::FreeCoinsClickedEvent() {
    AddToBalance(kFreeCoins);
    ShowBalance();
    SaveManager::Instance->SaveGame();
}

void CharacterSelectManager::UnlockCharacterByRewardedAd() {
    if (!charactersinfo) return;
    RequestRewardedVideo({*this, &CharacterSelectManager::UnlockCharacterByRewardedAdEvent});
}

void CharacterSelectManager::UnlockCharacterByRewardedAdEvent() {
    // The video that completes the count and the unlock that it pays for are stored in one write.
    const engine::SaveTogether together{GetWorld()};
    const auto videosLeft = CountVideo();
    // None means that nothing was counted, because no item is shown or it is already owned.
    if (!videosLeft) return;
    if (*videosLeft > 0) return engine::log::Info("Watch {} more to unlock.", *videosLeft);

    Unlock();
    CurrentSave().selectedCharacterId = VideoId();
    UpdateUI();
    engine::log::Info("Character unlocked via rewarded video.");
}

void CharacterSelectManager::ModeClicked() {
    PlayButtonClick();
    // The main menu's ModeButtoclicked stored modeType. Copying it here makes the mode's own scene
    // the next one, after scenename has served for the weapon and character scenes.
    CurrentSave().scenename = CurrentSave().modeType;
    SetActive(LoadingScreen, true);
    RequestInterstitial(&RemoteValues::InterOnWeaponSelection, &RemoteValues::WeaponSelectionSecondNet);
}

void CharacterSelectManager::BackModeClicked() {
    PlayButtonClick();
    SetActive(ModePanel, false);
}

bool CharacterSelectManager::IsCharacterUnlocked(const CharacterInfo::CharacterData& record) {
    return record.unlockedByDefault ||
           (SaveManager::Instance && ListsId(CurrentSave().unlockedCharacters, record.characterId));
}

// Sets both the flag, which the screen reads now, and the id list, from which OnStart rebuilds the
// flag later.
void CharacterSelectManager::UnlockCharacter(CharacterInfo::CharacterData& record) {
    record.RuntimeUnlocked = true;
    AddIdOnce(CurrentSave().unlockedCharacters, record.characterId);
    SaveManager::Instance->SaveGame();
}

// The subscript is unchecked; ShowItem keeps the index between 0 and ModelCount() - 1.
engine::Ref<engine::SceneObject> CharacterSelectManager::ModelAt(int index) const {
    return characters[static_cast<std::size_t>(index)];
}

CharacterInfo::CharacterData* CharacterSelectManager::Current() const {
    return charactersinfo ? RecordAt(charactersinfo->characters, currentIndex) : nullptr;
}

int CharacterSelectManager::WatchedVideos() const {
    return SaveManager::Instance->GetWatchedAds(VideoId());
}

void CharacterSelectManager::AddWatchedVideo() {
    SaveManager::Instance->IncrementWatchedAds(VideoId());
}

void CharacterSelectManager::OnBought() {
    engine::log::Info("Unlocked with coins: {}", Current()->characterId);
}

}  // namespace game
