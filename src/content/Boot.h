#pragma once

#include <string>

namespace engine {
class World;
}

namespace content {

/// Turns an empty world into the game: registers its scenes and loads the first. The world must already
/// provide Assets, Device, WallClock, SaveStore and PreferenceStore. `dataFolder` holds the user's files.
void Boot(engine::World& world, const std::string& dataFolder);

}  // namespace content
