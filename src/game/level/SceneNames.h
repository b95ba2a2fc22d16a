#pragma once

/// The names that scenes are registered under. Save records hold them, so their spelling is fixed.
namespace game::scenes {

inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kStart = "Start";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kWeaponSelection = "Weapon Selection";
inline constexpr const char* kCharacterSelection = "CharacterSelection";
inline constexpr const char* kDayLevel = "Steal gizmit Day";
inline constexpr const char* kFishingLevel = "Steal gizmit Fising Mode";

}  // namespace game::scenes
