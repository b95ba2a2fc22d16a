#pragma once

#include <cstdint>

namespace game {

/// What a free-coins video pays, wherever it is offered.
inline constexpr std::int64_t kFreeCoins = 60000;

}  // namespace game
