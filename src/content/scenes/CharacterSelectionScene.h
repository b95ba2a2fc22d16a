#pragma once

#include "content/Prelude.h"

namespace content {

/// The characters, and the panel that starts the chosen mode.
void BuildCharacterSelection(SceneObject& root);

}  // namespace content
