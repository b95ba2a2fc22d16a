/*
 * Zeroes the velocity of an object below `lowestHeight` before the player is snapped home, so no
 * falling speed survives.
 */
#include "game/player/FallGuard.h"

#include "engine/physics/RigidBody.h"
#include "game/level/GameManager.h"

namespace game {

void FallGuard::OnUpdate(float) {
    if (Object().Position().y >= lowestHeight || !GameManager::Instance) return;
    if (auto* body = Object().Get<engine::RigidBody>()) body->velocity = engine::kZero;
    GameManager::Instance->SnapPlayerToBase();
}

}  // namespace game
