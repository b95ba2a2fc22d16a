#pragma once

#include "content/Prelude.h"

namespace content {

/// The objects that last for the whole run, and the loading screen that leads on.
void BuildStartScene(SceneObject& root);

}  // namespace content
