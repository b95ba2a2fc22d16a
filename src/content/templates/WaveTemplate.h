#pragma once

#include "content/Prelude.h"

namespace content {

/// A breaker that rolls towards -z and knocks the player down. It rears up out of the ground at `startZ` and
/// has run out to foam by `endZ`. It reaches `halfWidth` metres to either side of its middle.
Template WaveTemplate(std::string model, float startZ, float endZ, float halfWidth);

}  // namespace content
