/*
 * Converts the save record to JSON and back. Each record type has one ForEachField, which names
 * its fields, and both Write and Read go through it, so the two directions cannot drift apart.
 * They choose a branch by type at compile time and call themselves for list items and nested
 * records. Reading starts from a default record and overwrites what the source holds.
 */
#include "game/save/SaveFormat.h"

#include <concepts>

namespace game {
namespace {

using engine::Json;
using engine::JsonReader;

/// `Record`, constant or not. One list of fields thus serves both reading and writing.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The strings in these lists are the stored keys. Renaming one makes the value in an existing
// record count as absent, so it falls back to its default; a field left out of its list is neither
// written nor read.
void ForEachField(Is<SavedSlotData> auto& slot, auto visit) {
    visit("filled", slot.filled);
    visit("gizmitName", slot.gizmitName);
    visit("storedCash", slot.storedCash);
    visit("owner", slot.owner);
}

void ForEachField(Is<SavedBaseData> auto& base, auto visit) {
    visit("slots", base.slots);
    visit("isLocked", base.isLocked);
    visit("remainingLockTime", base.remainingLockTime);
}

void ForEachField(Is<CharacterRewardProgressData> auto& progress, auto visit) {
    visit("characterId", progress.characterId);
    visit("watchedCount", progress.watchedCount);
}

void ForEachField(Is<FishingRodRewardProgressData> auto& progress, auto visit) {
    visit("rodId", progress.rodId);
    visit("watchedCount", progress.watchedCount);
}

void ForEachField(Is<SpecialWeaponRewardProgressData> auto& progress, auto visit) {
    visit("weaponId", progress.weaponId);
    visit("watchedCount", progress.watchedCount);
}

void ForEachField(Is<GameSaveData> auto& save, auto visit) {
    visit("playerMoney", save.playerMoney);
    visit("playerBases", save.playerBases);
    visit("enemyBases", save.enemyBases);
    visit("playerName", save.playerName);
    visit("selectedCharacterId", save.selectedCharacterId);
    visit("unlockedCharacters", save.unlockedCharacters);
    visit("selectedModeId", save.selectedModeId);
    visit("GameMusicStatus", save.GameMusicStatus);
    visit("GameSFXStatus", save.GameSFXStatus);
    visit("GameVibrationStatus", save.GameVibrationStatus);
    visit("isTutotial", save.isTutotial);
    visit("fishingrodKey", save.fishingrodKey);
    visit("isbaseballactive", save.isbaseballactive);
    visit("isSlapActive", save.isSlapActive);
    visit("isFishingRodActive", save.isFishingRodActive);
    visit("characterRewardProgress", save.characterRewardProgress);
    visit("appLaunchCount", save.appLaunchCount);
    visit("reviewRequested", save.reviewRequested);
    visit("modeType", save.modeType);
    visit("scenename", save.scenename);
    visit("unlockedFishingRods", save.unlockedFishingRods);
    visit("fishingRodRewardProgress", save.fishingRodRewardProgress);
    visit("specialWeaponKey", save.specialWeaponKey);
    visit("unlockedSpecialWeapons", save.unlockedSpecialWeapons);
    visit("specialWeaponRewardProgress", save.specialWeaponRewardProgress);
    visit("playerspeed", save.playerspeed);
    visit("playercapacity", save.playercapacity);
}

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

template <class T>
concept OptionalText = std::same_as<T, std::optional<std::string>>;

// A type without a `value_type`, such as a record, makes this false instead of failing to compile,
// and so reaches the last branch of Write and Read. Text has a `value_type` but is no vector, so
// it does not match either.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
Json Write(const T& value) {
    if constexpr (Plain<T>) {
        return Json{value};
    } else if constexpr (OptionalText<T>) {
        return value ? Json{*value} : Json{};
    } else if constexpr (List<T>) {
        return Json::ArrayOf(value, Write<typename T::value_type>);
    } else {
        Json record = Json::Object();
        // The generic lambda is instantiated for each field's type, which picks the branch of the
        // nested Write.
        ForEachField(value, [&](const char* name, const auto& field) { record.Set(name, Write(field)); });
        return record;
    }
}

/// Leaves `value` as it is when the source is absent.
template <class T>
void Read(const JsonReader& source, T& value) {
    if (!source.Exists()) return;
    if constexpr (Plain<T>) {
        value = source.As<T>();
    } else if constexpr (OptionalText<T>) {
        value = source.As<std::string>();
    } else if constexpr (List<T>) {
        // Items are appended, so the list must start empty, as it does in a fresh record. Their
        // order is kept, which matching bases by position depends on. An item begins with its own
        // defaults: a slot that stores just "filled" gets an empty name and no cash.
        for (const JsonReader& item : source.Items()) Read(item, value.emplace_back());
    } else {
        // A record without "playerspeed" passes an absent source down here, and the field keeps
        // its 15.
        ForEachField(value, [&](const char* name, auto& field) { Read(source[name], field); });
    }
}

}  // namespace

Json WriteSaveData(const GameSaveData& save) {
    return Write(save);
}

GameSaveData ReadSaveData(const JsonReader& record) {
    // Read passes over an absent source in silence, so without this check a missing record would
    // look like a valid one full of defaults.
    if (!record.Exists()) record.Fail("is empty");
    GameSaveData save;
    Read(record, save);
    return save;
}

}  // namespace game
