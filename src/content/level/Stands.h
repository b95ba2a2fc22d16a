#pragma once

#include "content/level/Level.h"

namespace content {

/// A stand for each character, at the land's "Stand" markers. Their triggers are "CharacterStand_<id>".
void AddStands(Level& level);

}  // namespace content
