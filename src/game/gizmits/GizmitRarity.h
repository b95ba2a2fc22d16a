/*
 * Ranks gizmits by rarity and names each rank, with Common for whatever is neither Epic nor Rare.
 */
#pragma once

#include <string_view>

namespace game {

/// Rarer is higher.
enum class GizmitRarity { Common = 0, Rare = 1, Epic = 2 };

constexpr std::string_view NameOf(GizmitRarity rarity) {
    if (rarity == GizmitRarity::Epic) return "Epic";
    return rarity == GizmitRarity::Rare ? "Rare" : "Common";
}

}  // namespace game
