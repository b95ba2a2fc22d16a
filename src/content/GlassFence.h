#pragma once

#include "content/Prelude.h"

namespace content {

/// A glass pane under a light rail, between two posts, along `from` to `to` (in the parent's space, on the
/// ground), between the heights `bottom` and `top`. It shows where a collider stands taller than the low wall
/// or rail under it, so that a jump against it meets something that can be seen.
SceneObject& AddGlassFence(SceneObject& parent, Vec3 from, Vec3 to, float bottom, float top);

/// The same over each long barrier of a placed model, along its middle, from `wallTop` up to the
/// barrier's top.
void AddGlassOverBarriers(SceneObject& model, float wallTop);

}  // namespace content
