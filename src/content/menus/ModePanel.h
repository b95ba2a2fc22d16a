#pragma once

#include "content/Prelude.h"

namespace game {
class MainMenuScript;
}

namespace content {

/// The main menu's hidden row of mode cards, with a way back to its first panel.
SceneObject& AddModePanel(SceneObject& canvas, game::MainMenuScript& menu);

}  // namespace content
