/*
 * Ads count as available when the device is online or the mediation network reports that it needs
 * no connection.
 */
#include "game/ads/Connection.h"

#include "engine/platform/Device.h"
#include "engine/scene/World.h"
#include "services/ads/MediationNetwork.h"

namespace game {

bool IsOnlineForAds(const engine::World& world) {
    return world.Service<engine::Device>().IsOnline() ||
           !world.Service<services::MediationNetwork>().NeedsConnection();
}

}  // namespace game
