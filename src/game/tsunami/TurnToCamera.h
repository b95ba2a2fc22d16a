#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// Turns `object` about the vertical until it faces the main camera. `camera` remembers that for as long as
/// it is in use: none is yet while a level is being created, and a cut-scene brings its own.
inline void TurnToCamera(engine::SceneObject& object, engine::Ref<engine::Camera>& camera) {
    constexpr float kOverhead = 0.0001f;  // Square metres.
    if (!camera || !camera->IsActiveAndEnabled()) camera = engine::Camera::Main(object.GetWorld());
    if (!camera) return;
    const engine::Vec3 way = engine::Flattened(camera->Object().Position() - object.Position());
    if (engine::LengthSquared(way) >= kOverhead) object.SetRotation(engine::LookRotation(way));
}

}  // namespace game
