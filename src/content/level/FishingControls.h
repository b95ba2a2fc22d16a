#pragma once

#include "content/level/Level.h"

namespace game {
class Angler;
}

namespace content {

/// The rod's toggle, the cast, cancel and tap buttons, the bar and the hints. The angler's mode must have its
/// rods and its rewards.
void AddFishingControls(Level& level, game::Angler& angler);

}  // namespace content
