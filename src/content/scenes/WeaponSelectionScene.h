#pragma once

#include "content/Prelude.h"

namespace content {

/// The special weapons, in the hand of a figure that dragging turns.
void BuildWeaponSelection(SceneObject& root);

}  // namespace content
