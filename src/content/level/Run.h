#pragma once

#include "content/level/Level.h"

namespace content {

/// The three stretches of the run, each with its sign, its boxes and its free points.
void AddStretches(Level& level);

/// The waves that sweep the run, and their warning. Needs the player.
void AddWaves(Level& level);

}  // namespace content
