#pragma once

#include "content/Prelude.h"

namespace content {

/// The hidden settings dialog, on `canvas`. Switch the returned object on to open it; it closes itself.
SceneObject& AddSettingsPanel(SceneObject& canvas);

}  // namespace content
