/*
 * Keeps the save record in memory for the whole run, loading it on creation and writing it back on
 * request. SaveGame refreshes the base snapshots before it writes, while WriteRecord stores the
 * record as it stands. `_loadedFromDisk` ties them together: it stops a second load and permits
 * writing. The balance functions at the end change the record in memory and leave saving to their
 * caller.
 */
#include "game/save/SaveManager.h"

#include "engine/scene/World.h"
#include "engine/storage/SaveStore.h"
#include "game/save/SaveFormat.h"

namespace game {
namespace {

/// The first entry for that item, appended when there is none.
template <class Progress>
Progress& GetOrCreate(std::vector<Progress>& list, std::int32_t Progress::*idField, int id) {
    const auto entry = std::ranges::find(list, id, idField);
    if (entry != list.end()) return *entry;
    Progress& added = list.emplace_back();
    added.*idField = id;
    return added;
}

}  // namespace

void SaveManager::OnCreate() {
    // A second store leaves before LoadMeta, so it neither reads the record nor counts another
    // launch.
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossScenes();
    LoadMeta();
}

void SaveManager::OnAppPause(bool paused) {
    // Mobile systems may end a paused app without a quit event, so the pause itself has to save.
    if (paused) SaveGame();
}

void SaveManager::LoadMeta() {
    // LoadGame calls this again for a level; loading twice would discard unsaved changes.
    if (_loadedFromDisk) return;
    UserCurrentSave =
        GetWorld().Service<engine::SaveStore>().Load(SaveKey, ReadSaveData).value_or(GameSaveData{});
    // This must precede WriteRecord, which refuses to write while the flag is false.
    _loadedFromDisk = true;
    UserCurrentSave.appLaunchCount = engine::SaturatingAdd(UserCurrentSave.appLaunchCount, 1);
    WriteRecord();
}

void SaveManager::SaveGame() {
    // Pruning comes first so that the dead entries of a past level leave both lists empty. The
    // last snapshots then stay in the record instead of being replaced by blank ones. If either
    // list still has a base, both sides are taken afresh.
    PruneDestroyedBases();
    if (!playerBases->empty() || !enemyBases->empty()) TakeSnapshots();
    WriteRecord();
}

void SaveManager::WriteRecord() const {
    // A second store, which is about to be destroyed, must not put its blank record over the real one.
    if (!_loadedFromDisk) return;
    // The store logs a failure, and the next save writes the whole record again.
    GetWorld().Service<engine::SaveStore>().Save(SaveKey, WriteSaveData(UserCurrentSave));
}

// The count must be a reference into UserCurrentSave, or the write would not include it.
void SaveManager::CountVideo(std::int32_t& watchedCount) {
    watchedCount = engine::SaturatingAdd(watchedCount, 1);
    WriteRecord();
}

CharacterRewardProgressData& SaveManager::GetOrCreateCharacterRewardProgress(int characterId) {
    return GetOrCreate(UserCurrentSave.characterRewardProgress, &CharacterRewardProgressData::characterId,
                       characterId);
}

int SaveManager::GetWatchedAds(int characterId) {
    return GetOrCreateCharacterRewardProgress(characterId).watchedCount;
}

void SaveManager::IncrementWatchedAds(int characterId) {
    CountVideo(GetOrCreateCharacterRewardProgress(characterId).watchedCount);
}

FishingRodRewardProgressData& SaveManager::GetOrCreateFishingRodRewardProgress(int rodId) {
    return GetOrCreate(UserCurrentSave.fishingRodRewardProgress, &FishingRodRewardProgressData::rodId, rodId);
}

int SaveManager::GetWatchedRodAds(int rodId) {
    return GetOrCreateFishingRodRewardProgress(rodId).watchedCount;
}

void SaveManager::IncrementWatchedRodAds(int rodId) {
    CountVideo(GetOrCreateFishingRodRewardProgress(rodId).watchedCount);
}

SpecialWeaponRewardProgressData& SaveManager::GetOrCreateSpecialWeaponRewardProgress(int weaponId) {
    return GetOrCreate(UserCurrentSave.specialWeaponRewardProgress,
                       &SpecialWeaponRewardProgressData::weaponId, weaponId);
}

int SaveManager::GetWatchedSpecialWeaponAds(int weaponId) {
    return GetOrCreateSpecialWeaponRewardProgress(weaponId).watchedCount;
}

void SaveManager::IncrementWatchedSpecialWeaponAds(int weaponId) {
    CountVideo(GetOrCreateSpecialWeaponRewardProgress(weaponId).watchedCount);
}

bool SaveManager::ShouldPromptReview() const {
    return !UserCurrentSave.reviewRequested && UserCurrentSave.appLaunchCount > 1;
}

void SaveManager::MarkReviewRequested() {
    UserCurrentSave.reviewRequested = true;
    SaveGame();
}

void AddToBalance(std::int64_t amount) {
    std::int64_t& balance = CurrentSave().playerMoney;
    balance = engine::SaturatingAdd(balance, amount);
}

bool TryTakeFromBalance(std::int64_t price) {
    if (CurrentSave().playerMoney < price) return false;
    // The smallest 64-bit value has no positive counterpart, so it is raised by one before the
    // negation, which would otherwise overflow. With a balance of 100, a price of 100 leaves 0 and
    // a price of 101 is refused above.
    AddToBalance(-std::max(price, -std::numeric_limits<std::int64_t>::max()));
    return true;
}

}  // namespace game
