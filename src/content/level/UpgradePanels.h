#pragma once

#include "content/level/Level.h"

namespace content {

/// The panels of the speed and capacity stalls.
void AddUpgradePanels(Level& level);

}  // namespace content
