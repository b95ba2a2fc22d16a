#pragma once

#include "content/level/Level.h"

namespace content {

/// The panel that asks a new player for a name, and says what the game is about.
void AddNamePanel(Level& level);

}  // namespace content
