#pragma once

#include "content/Prelude.h"

namespace content {

/// The first thing on screen: logo, cast, version, and the player's say about ads.
void BuildSplashScene(SceneObject& root);

}  // namespace content
