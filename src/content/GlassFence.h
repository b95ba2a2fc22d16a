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

/// The same along each face of a placed model's barriers, taller than `top`, where a player can stand against
/// it on one of its floors no wider than `widestFloor`, from `railTop` up to `top`: what a jump there meets.
void AddGlassWhereFloorsMeetBarriers(SceneObject& model, float widestFloor, float railTop, float top);

}  // namespace content
