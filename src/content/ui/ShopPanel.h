#pragma once

#include "content/Prelude.h"

namespace content {

/// The run-long shop manager with its hidden panel and freshly read catalogues.
void AddShop(SceneObject& root);

}  // namespace content
