#pragma once

#include "content/level/Level.h"

namespace content {

/// What every level has.
void AddCommonPieces(Level& level);

}  // namespace content
