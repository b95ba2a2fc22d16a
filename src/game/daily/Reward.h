#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {
class JsonReader;
}

namespace game {

/// What one day of the cycle gives.
struct Reward {
    std::string unit;         ///< The word shown with the amount.
    std::int32_t reward = 0;  ///< Coins.
    engine::Sprite sprite{};
};

/// The rewards of a data file, in the order of their days. Throws AssetError for a list without a day, and
/// for an amount that is negative or too large to double.
std::vector<Reward> ReadRewards(const engine::JsonReader& document);

}  // namespace game
