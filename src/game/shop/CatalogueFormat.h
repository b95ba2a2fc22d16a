#pragma once

#include "engine/storage/JsonReader.h"
#include "game/shop/CharacterInfo.h"
#include "game/shop/FishingRodInfo.h"
#include "game/shop/SpecialWeaponInfo.h"

/// The catalogues' data files. Each reader throws AssetError for a list that the game could not use.
namespace game {

CharacterInfo ReadCharacterInfo(const engine::JsonReader& document);
SpecialWeaponInfo ReadSpecialWeaponInfo(const engine::JsonReader& document);
FishingRodInfo ReadFishingRodInfo(const engine::JsonReader& document);

}  // namespace game
