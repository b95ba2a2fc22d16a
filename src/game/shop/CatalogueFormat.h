#pragma once

#include "engine/storage/JsonReader.h"
#include "game/shop/CharacterInfo.h"
#include "game/shop/FishingRodInfo.h"
#include "game/shop/SpecialWeaponInfo.h"

/// The catalogues' data files. Each reader throws AssetError for a list that the game could not use.
namespace game {

inline constexpr const char* kCharactersFile = "data/characters.json";
inline constexpr const char* kSpecialWeaponsFile = "data/special_weapons.json";
inline constexpr const char* kFishingRodsFile = "data/fishing_rods.json";

CharacterInfo ReadCharacterInfo(const engine::JsonReader& document);
SpecialWeaponInfo ReadSpecialWeaponInfo(const engine::JsonReader& document);
FishingRodInfo ReadFishingRodInfo(const engine::JsonReader& document);

}  // namespace game
