#pragma once

#include "content/Prelude.h"

namespace content {

/// How the camera sees the podium. The figure's chest is the point that it frames.
struct StageView {
    float distance = 0;  ///< Metres from the podium.
    Vec2 chestAt{0};     ///< Units from the middle of the screen, so that widgets can be placed round it.
};

/// The fairground behind every menu: sky, camera, hopping gizmits and a podium in a column of stars.
/// Returns the place on the podium for a figure, facing the camera.
SceneObject& AddMenuStage(SceneObject& root, const StageView& view);

/// A new child that shows one character, who waves on appearing and every so often after that.
SceneObject& AddWavingCharacter(SceneObject& parent, int characterId);

}  // namespace content
