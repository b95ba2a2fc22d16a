#pragma once

#include <string>

namespace engine {

/// The "assets" folder beside the executable, or the nearest one above it. Throws PlatformError.
std::string FindAssetsFolder();

/// Where this user's data of the application belong, such as ~/.local/share/<name>. Throws PlatformError.
std::string UserDataFolder(const std::string& name);

}  // namespace engine
