#pragma once

#include <string>

#include "content/Prelude.h"

namespace content {

/// The objects that last for the whole run, and the loading screen that leads on.
/// `dataFolder` holds the user's files.
void BuildStartScene(SceneObject& root, const std::string& dataFolder);

}  // namespace content
