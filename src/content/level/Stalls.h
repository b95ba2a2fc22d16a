#pragma once

#include "content/level/Level.h"

namespace content {

/// The five signed stalls, each with the zone in front of it that opens its panel.
void AddStalls(Level& level);

}  // namespace content
