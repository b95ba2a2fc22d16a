#pragma once

#include <string>

namespace engine {
class World;
}

namespace services {

/// Gives a world the services that ship with the game: MediationNetwork, SecondNetwork, RemoteConfig,
/// Analytics and Attribution. It must already provide Assets and WallClock. Their files go in `dataFolder`.
void ProvideServices(engine::World& world, const std::string& dataFolder);

}  // namespace services
