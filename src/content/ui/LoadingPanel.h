#pragma once

#include "content/Prelude.h"

namespace game {
class LoadingScreen;
}

namespace content {

/// What a loading panel does once its bar is full.
enum class AfterLoading { SwitchScene, Hide };

/// A hidden full-screen loading panel on a canvas of its own. Switch its object on to start it.
game::LoadingScreen& AddLoadingPanel(SceneObject& parent, AfterLoading after = AfterLoading::SwitchScene);

}  // namespace content
