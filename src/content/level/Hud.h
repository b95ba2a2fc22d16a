#pragma once

#include "content/level/Level.h"
#include "engine/ui/Button.h"

namespace content {

/// The balance, the corner buttons, the hand items, and what pops up over the play: money, notices and the
/// countdown to a video.
void AddHud(Level& level);

/// The button that takes the player home, where the corner of the screen holds it.
Button& AddToBaseButton(SceneObject& parent);

}  // namespace content
