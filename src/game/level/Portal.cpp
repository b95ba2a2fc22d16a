#include "game/level/Portal.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/level/Tags.h"

namespace game {

void Portal::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().tag == tags::kPlayer) TeleportToNextPortal(other.Object());
}

void Portal::TeleportToNextPortal(engine::SceneObject& player) const {
    if (!nextPortal) return engine::log::Error("Next portal not assigned!");
    player.SetWorldPose(nextPortal->WorldPose());
}

}  // namespace game
