/*
 * Moves an entering object with the player tag to the pose of nextPortal.
 */
#include "game/level/Portal.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/level/GameManager.h"
#include "game/level/Tags.h"
#include "game/player/PlayerActionMaster.h"

namespace game {

void Portal::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().tag == tags::kPlayer) TeleportToNextPortal(other.Object());
}

void Portal::TeleportToNextPortal(engine::SceneObject& player) const {
    if (!nextPortal) return engine::log::Error("Next portal not assigned!");
    const auto& manager = GameManager::Instance;
    // Compares addresses to tell whether this is the very object the GameManager controls. That
    // one moves through JumpPlayerTo; any other object, or a scene without a manager, has its pose
    // set directly.
    if (manager && manager->playerActionMaster && &manager->playerActionMaster->Object() == &player) {
        manager->JumpPlayerTo(nextPortal->WorldPose());
    } else {
        player.SetWorldPose(nextPortal->WorldPose());
    }
}

}  // namespace game
