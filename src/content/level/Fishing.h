#pragma once

#include "content/level/Level.h"

namespace content {

/// The rods in the player's hand, the place at the end of the pier with its signs, and the controls.
/// Comes after the common pieces.
void AddFishing(Level& level);

}  // namespace content
