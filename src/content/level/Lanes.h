#pragma once

#include "content/level/Level.h"

namespace content {

/// A lane of free gizmits at each "Lane" marker, and the director that paces them.
void AddLanes(Level& level);

}  // namespace content
