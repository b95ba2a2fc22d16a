#pragma once

#include "content/level/Level.h"

namespace content {

/// The stick, the camera's drag area, jump, sprint and the context buttons. Comes after the player.
void AddTouchControls(Level& level);

}  // namespace content
