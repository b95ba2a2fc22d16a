#pragma once

#include "content/level/Level.h"

namespace content {

/// The player at the land's "PlayerSpawn", the camera that follows, and the keys that move them.
/// It sets `level.player`, whose on-screen controls are left to the pieces that follow.
void AddPlayer(Level& level);

/// Hides `controls` while the player is down or held in place, and shows it afterwards whatever it was
/// before: pass a group, not a button that comes and goes.
void HideWhileImmobile(Level& level, SceneObject& controls);

}  // namespace content
