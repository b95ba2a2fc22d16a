#pragma once

#include "content/Prelude.h"
#include "game/gizmits/GizmitRarity.h"

namespace content {

/// A breakable gift box in the colours of `rarity`, with its health bar.
Template BoxTemplate(game::GizmitRarity rarity, std::string model);

}  // namespace content
