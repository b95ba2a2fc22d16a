#pragma once

#include "engine/physics/Collider.h"

namespace game {

/// A routine for `owner` to start: after `delay` seconds it jolts the camera and enables `hitbox`, and
/// `openTime` seconds later disables it again.
engine::Routine HitboxWindow(engine::Ref<engine::Component> owner, engine::Ref<engine::Collider> hitbox,
                             float delay, float openTime);

}  // namespace game
