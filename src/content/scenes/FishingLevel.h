#pragma once

#include "content/Prelude.h"

namespace content {

/// The village by the lake, and its pier.
void BuildFishingLevel(SceneObject& root);

}  // namespace content
