#pragma once

/// What a trigger tells its visitors by.
namespace game::tags {

inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kTsunami = "Tusnami";  ///< A wave.
inline constexpr const char* kGiftBox = "GiftBox";  ///< A breakable box of the run.

// The zones of the stalls.
inline constexpr const char* kCapacity = "Capacity";
inline constexpr const char* kSpeed = "Speed";
inline constexpr const char* kShop = "Shop";  ///< Where carried gizmits are sold.
inline constexpr const char* kGearShop = "GearShop";

}  // namespace game::tags
