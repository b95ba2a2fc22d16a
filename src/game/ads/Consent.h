#pragma once

#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"

namespace game {

/// The preference that holds the player's answer about ads: 1 for consent, 0 once it is withdrawn.
inline constexpr const char* kAdConsentKey = "ConsentAd";

/// True until the player withdraws it.
inline bool HasAdConsent(const engine::World& world) {
    return world.Service<engine::PreferenceStore>().GetInt(kAdConsentKey, 1) != 0;
}

inline void StoreAdConsent(const engine::World& world, bool given) {
    world.Service<engine::PreferenceStore>().SetInt(kAdConsentKey, given ? 1 : 0);
}

}  // namespace game
