#pragma once

#include "content/level/Level.h"

namespace content {

/// The two ad offers, and the scheduler that opens one every few minutes.
void AddOffers(Level& level);

}  // namespace content
