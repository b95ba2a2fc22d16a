#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Template.h"
#include "game/gizmits/GizmitRarity.h"

namespace game {

/// What a gizmit is created from.
struct GizmitType {
    engine::Template prefab;               ///< An object with a Gizmit.
    std::string displayName = "Zestling";  ///< The type's identity, also in the save record.
    GizmitRarity rarity = GizmitRarity::Common;
    std::int32_t visibilityTime = 10;      ///< Seconds that an unowned one stays on a timed point.
    std::int32_t productionPerSecond = 1;  ///< Money for each earning tick of its slot.
    std::int32_t sellPrice = 5;
    float weight = 1;  ///< How often it is spawned, relative to the others of a list.
};

}  // namespace game
