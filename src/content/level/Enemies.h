#pragma once

#include "content/level/Level.h"

namespace content {

/// The rivals on the town's streets, and their coordinator. Comes after the rival bases.
void AddRivals(Level& level);

/// The monster on the run, and its warning.
void AddMonster(Level& level);

}  // namespace content
