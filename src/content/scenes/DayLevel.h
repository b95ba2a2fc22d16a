#pragma once

#include "content/Prelude.h"

namespace content {

/// The town, and the long run beyond it.
void BuildDayLevel(SceneObject& root);

}  // namespace content
