#pragma once

#include "engine/scene/Component.h"
#include "game/save/BaseList.h"
#include "game/save/GameSaveData.h"

namespace game {

/// Holds the one save record for the whole run. Changes stay in memory until something saves.
class SaveManager final : public engine::Component {
public:
    static constexpr const char* SaveKey = "TusnamiSAVE";

    static inline engine::Ref<SaveManager> Instance;

    /// The bases of the present level, or the dead entries of the last one.
    SharedBaseList playerBases = std::make_shared<BaseList>();
    SharedBaseList enemyBases = std::make_shared<BaseList>();
    GameSaveData UserCurrentSave;

    /// Loads or creates the record and counts the launch, once in a run.
    void LoadMeta();
    /// Stores the record, with fresh snapshots while a level's bases exist. A failure is logged.
    void SaveGame();

    // Rewarded videos watched for each item. Asking creates the entry; counting stores the record at once,
    // without fresh snapshots. A returned entry is valid until the next one of its kind is created.

    CharacterRewardProgressData& GetOrCreateCharacterRewardProgress(int characterId);
    int GetWatchedAds(int characterId);
    void IncrementWatchedAds(int characterId);

    FishingRodRewardProgressData& GetOrCreateFishingRodRewardProgress(int rodId);
    int GetWatchedRodAds(int rodId);
    void IncrementWatchedRodAds(int rodId);

    SpecialWeaponRewardProgressData& GetOrCreateSpecialWeaponRewardProgress(int weaponId);
    int GetWatchedSpecialWeaponAds(int weaponId);
    void IncrementWatchedSpecialWeaponAds(int weaponId);

    /// From the second run on, until the review has been marked.
    bool ShouldPromptReview() const;
    void MarkReviewRequested();

    // Snapshots of bases.

    void SetBases(SharedBaseList players, SharedBaseList enemies);
    /// Restores each snapshot into the base at the same position of its list.
    void LoadGame();
    void PruneDestroyedBases();
    static SavedBaseData SaveBase(const BaseController* base);
    static void RestoreBase(BaseController* base, const SavedBaseData& data);

private:
    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveGame(); }

    void TakeSnapshots();
    void WriteRecord() const;
    void CountVideo(std::int32_t& watchedCount);

    bool _loadedFromDisk = false;
};

/// The record of this run. The save store must exist.
inline GameSaveData& CurrentSave() {
    return SaveManager::Instance->UserCurrentSave;
}

/// Adds to the balance, which stops at its type's limits. It neither saves nor refreshes a label.
void AddToBalance(std::int64_t amount);

/// Takes `price` from the balance, unless that holds less. It neither saves nor refreshes a label.
bool TryTakeFromBalance(std::int64_t price);

}  // namespace game
