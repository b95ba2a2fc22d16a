#pragma once

#include "content/Prelude.h"

namespace content {

/// Gives each drawn part of a placed model that cannot fade and stands taller than a knee boxes that
/// follow its shape, on the layer that only the camera's casts see, so that the camera stays out of
/// what it cannot look through. Floors ("Ground_...") are left out.
void AddCameraSolids(SceneObject& model);

}  // namespace content
