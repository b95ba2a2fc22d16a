#pragma once

#include "content/templates/GizmitTable.h"
#include "game/fishing/FishingRewardConfig.h"

namespace content {

/// What each rod catches. Throws AssetError, naming file and entry, for a rod that is listed twice, a
/// gizmit that `gizmits` does not know, or tiers that do not ascend within 0 to 1.
game::FishingRewardConfig ReadFishingTable(const JsonReader& document, const GizmitTable& gizmits);

/// The game's own table.
game::FishingRewardConfig FishingTableOf(const World& world);

}  // namespace content
