#pragma once

#include "content/level/Level.h"

namespace content {

/// The balance, the corner buttons, the hand items, and what pops up over the play: money, notices and the
/// countdown to a video.
void AddHud(Level& level);

}  // namespace content
