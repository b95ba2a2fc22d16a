#pragma once

#include "content/level/Level.h"

namespace content {

/// The turning sky with its light, and the navigation mesh. Add it first, so that the mesh is baked
/// before anything walks on it or is spawned onto it.
void AddSurroundings(Level& level);

}  // namespace content
