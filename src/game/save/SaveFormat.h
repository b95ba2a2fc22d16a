#pragma once

#include "engine/storage/JsonReader.h"
#include "game/save/GameSaveData.h"

namespace game {

/// Every field by its name, in order.
engine::Json WriteSaveData(const GameSaveData& save);

/// An absent field takes its default. Throws AssetError for one of the wrong type.
GameSaveData ReadSaveData(const engine::JsonReader& record);

}  // namespace game
