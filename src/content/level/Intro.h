#pragma once

#include "content/level/Level.h"

namespace content {

/// The intro's manager, and the cut-scene round the home that it plays for a record that asks for it.
void AddIntro(Level& level);

}  // namespace content
