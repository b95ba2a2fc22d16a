#pragma once

namespace engine {
class World;
}

namespace game {

/// Whether ads can be had: the device reaches a network, or the ads come with the game and need none.
bool IsOnlineForAds(const engine::World& world);

}  // namespace game
