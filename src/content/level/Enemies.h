#pragma once

#include "content/level/Level.h"
#include "engine/navigation/NavArea.h"

namespace content {

/// One rival, who starts out from `base` and patrols the navigation areas `beats`. `index` chooses the look.
void AddRival(SceneObject& parent, int index, game::BaseController& base, AreaMask beats);

/// The rivals on the town's streets, and their coordinator. Comes after the rival bases.
void AddRivals(Level& level);

/// The monster on the run, and its warning.
void AddMonster(Level& level);

}  // namespace content
