/*
 * Keeps the first instance as the shared one and looks up the ad manager in the world once, on
 * creation.
 */
#include "game/ads/PlayerPrefManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/ads/Ads_Manager.h"

namespace game {

void PlayerPrefManager::OnCreate() {
    if (Instance) {
        Object().Destroy();
    } else {
        Instance = this;
    }
    mediation = GetWorld().Find<Ads_Manager>();
}

void PlayerPrefManager::OnStart() {
    engine::log::Info("initialized PlayerPrefManager");
}

}  // namespace game
