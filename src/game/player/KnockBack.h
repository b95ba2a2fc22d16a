#pragma once

#include "engine/scene/SceneObject.h"
#include "game/level/GameManager.h"

namespace game {

/// The unit vector along which a hit from `attacker` throws `victim`: level and straight away, or backwards
/// when both are on the same spot.
inline engine::Vec3 KnockBackDirection(const engine::SceneObject& victim, engine::Vec3 attacker) {
    constexpr float kSameSpot = 0.01f;  // Square metres.
    const engine::Vec3 away = engine::Flattened(victim.Position() - attacker);
    return engine::Normalized(engine::LengthSquared(away) < kSameSpot ? -victim.Forward() : away);
}

/// Shakes the level's camera, if there is one, as a routine of `victim`.
inline void ShakeForKnockDown(engine::Component& victim) {
    const auto& manager = GameManager::Instance;
    if (!manager || !manager->mainCamera) return;
    victim.StartRoutine(manager->CameraShake(manager->cameraShakeDuration, manager->cameraShakeIntensity));
}

}  // namespace game
