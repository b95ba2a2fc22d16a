#pragma once

#include "content/Prelude.h"

namespace content {

/// The run-long ad manager, with its remote configuration and its no-ad notice.
void AddAdManager(SceneObject& root);

}  // namespace content
