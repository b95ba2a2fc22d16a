#pragma once

#include "content/Prelude.h"

namespace content {

/// The title screen, with the modes, the settings, the exit question and the daily reward.
void BuildMainMenu(SceneObject& root);

}  // namespace content
