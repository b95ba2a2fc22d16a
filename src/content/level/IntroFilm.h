#pragma once

#include "content/Prelude.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace content {

/// Puts the intro's camera and cast on `stage`, which stands where the home does, and returns the timeline
/// that moves them and writes `caption`. Its last shot comes to rest at `finalView`, a pose in the world.
Tween AddIntroFilm(SceneObject& stage, Text& caption, const Pose& finalView);

}  // namespace content
