#pragma once

#include "content/level/Level.h"

namespace content {

/// The pause panel with the settings, and the loading panel through which its buttons leave.
void AddPausePanel(Level& level);

}  // namespace content
