#pragma once

#include "game/gizmits/GizmitRarity.h"

namespace game {

/// The ranges, in seconds, from which a point of the run draws its times.
struct RarityTiming {
    GizmitRarity rarity = GizmitRarity::Common;
    float lifeMin = 55;
    float lifeMax = 65;
    float cooldownMin = 5;
    float cooldownMax = 8;

    /// For a rarity that the scene gives no timing.
    static constexpr RarityTiming BuiltIn(GizmitRarity rarity) {
        if (rarity == GizmitRarity::Rare) return {rarity, 35, 50, 10, 14};
        if (rarity == GizmitRarity::Epic) return {rarity, 20, 30, 15, 20};
        return {rarity};
    }
};

}  // namespace game
