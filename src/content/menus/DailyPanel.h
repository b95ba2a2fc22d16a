#pragma once

#include "content/Prelude.h"

namespace content {

/// The daily reward's clock and its hidden panel, on one object. The first of a run outlives its scene.
void AddDailyRewards(SceneObject& root);

}  // namespace content
