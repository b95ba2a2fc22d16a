#pragma once

#include <string>
#include <string_view>

#include "content/level/Level.h"

namespace content {

/// A hidden warning at the top of the head-up display: show and hide the object returned. Those that show at
/// once stand side by side, and redden the screen's edges. There is room for two, of about 14 letters each.
SceneObject& AddWarning(Level& level, std::string name, std::string_view icon, std::string text);

}  // namespace content
