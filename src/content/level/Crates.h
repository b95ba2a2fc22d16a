#pragma once

#include "content/level/Level.h"

namespace content {

/// A crate at each "Crate" marker. Three swings break one, and free a gizmit.
void AddCrates(Level& level);

}  // namespace content
