#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The save record. The names, order, types and defaults of these fields are the stored format.
namespace game {

struct SavedSlotData {
    bool filled = false;
    std::string gizmitName;  ///< The display name of the gizmit's type; empty without a gizmit.
    std::int32_t storedCash = 0;
    std::int32_t owner = 0;  ///< The number of a Gizmit::OwnerType.

    bool operator==(const SavedSlotData&) const = default;
};

struct SavedBaseData {
    std::vector<SavedSlotData> slots;
    bool isLocked = false;
    float remainingLockTime = 0;  ///< Seconds.

    bool operator==(const SavedBaseData&) const = default;
};

struct CharacterRewardProgressData {
    std::int32_t characterId = 0;
    std::int32_t watchedCount = 0;
};

struct FishingRodRewardProgressData {
    std::int32_t rodId = 0;
    std::int32_t watchedCount = 0;
};

struct SpecialWeaponRewardProgressData {
    std::int32_t weaponId = 0;
    std::int32_t watchedCount = 0;
};

/// All that lasts from one run to the next. Item ids count from 1. A loaded record may hold any value.
struct GameSaveData {
    std::int64_t playerMoney = 0;
    std::vector<SavedBaseData> playerBases;  ///< Matched to a level's bases by position.
    std::vector<SavedBaseData> enemyBases;
    std::string playerName;  ///< The home's title, such as "Alex's Home"; empty until one is confirmed.
    std::int32_t selectedCharacterId = 1;
    std::vector<std::int32_t> unlockedCharacters;
    std::string selectedModeId;
    std::int32_t GameMusicStatus = 1;  ///< 1 on, 0 off, as are the next two.
    std::int32_t GameSFXStatus = 1;
    std::int32_t GameVibrationStatus = 1;
    bool isTutotial = false;  ///< The intro is due.
    std::int32_t fishingrodKey = 0;
    bool isbaseballactive = false;
    bool isSlapActive = false;
    bool isFishingRodActive = false;
    std::vector<CharacterRewardProgressData> characterRewardProgress;
    std::int32_t appLaunchCount = 0;
    bool reviewRequested = false;
    std::optional<std::string> modeType;   ///< The scene of the chosen mode.
    std::optional<std::string> scenename;  ///< The scene that the next loading screen loads.
    std::vector<std::int32_t> unlockedFishingRods;
    std::vector<FishingRodRewardProgressData> fishingRodRewardProgress;
    std::int32_t specialWeaponKey = 0;  ///< 0 until a weapon is chosen.
    std::vector<std::int32_t> unlockedSpecialWeapons;
    std::vector<SpecialWeaponRewardProgressData> specialWeaponRewardProgress;
    std::int32_t playerspeed = 15;  ///< Metres per second.
    std::int32_t playercapacity = 1;
};

}  // namespace game
