#pragma once

#include "engine/scene/SceneObject.h"

/// What enemies read from the level manager, which may be absent.
namespace game {

/// Whether a panel holds the enemies.
bool AreEnemiesPaused();

/// Points an unset `target` at the player, once the level has enabled one.
void DefaultToPlayer(engine::Ref<engine::SceneObject>& target);

}  // namespace game
