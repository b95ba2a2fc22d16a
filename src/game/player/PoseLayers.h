#pragma once

/// The animator layers that the rules switch on a person's rig.
namespace game::pose {

inline constexpr int kBat = 3;  ///< Special weapons too.
inline constexpr int kSlap = 4;
inline constexpr int kCarry = 7;
inline constexpr int kRod = 8;

}  // namespace game::pose
