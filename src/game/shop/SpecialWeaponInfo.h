#pragma once

#include "game/shop/CatalogueItem.h"

namespace game {

/// The catalogue of special weapons. The shop manager holds it for the whole run.
struct SpecialWeaponInfo {
    struct WeaponData : CatalogueItem {
        std::int32_t weaponId = 0;  ///< The position counted from 1; 0 when not authored.
    };

    std::vector<WeaponData> weapons;
};

}  // namespace game
