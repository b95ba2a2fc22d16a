#pragma once

#include "content/level/Level.h"

namespace content {

/// The player's home, which is the same in every level, since all share one list of saved bases. It
/// brings the register of all gizmit types, by which a saved gizmit is found again. Sets `level.home`.
void AddHome(Level& level);

/// A base at each "RivalBase" marker, listed in the manager's `enemyBases`.
void AddRivalBases(Level& level);

}  // namespace content
