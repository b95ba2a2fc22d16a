#pragma once

#include "game/shop/CatalogueItem.h"

namespace game {

/// The catalogue of fishing rods. The shop manager holds it for the whole run.
struct FishingRodInfo {
    struct RodData : CatalogueItem {
        std::int32_t rodId = 0;  ///< Has no effect: a rod's id is its position counted from 1.
    };

    std::vector<RodData> rods;
};

}  // namespace game
