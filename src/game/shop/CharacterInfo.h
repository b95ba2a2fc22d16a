#pragma once

#include "game/shop/CatalogueItem.h"

namespace game {

/// The catalogue of playable characters. The shop manager holds it for the whole run.
struct CharacterInfo {
    struct CharacterData : CatalogueItem {
        std::int32_t characterId = 0;  ///< The position counted from 1; 0 when not authored.
    };

    std::vector<CharacterData> characters;
};

}  // namespace game
