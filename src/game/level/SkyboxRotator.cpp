/*
 * Advances the current sky's rotation on each update, if there is a sky.
 */
#include "game/level/SkyboxRotator.h"

#include "engine/render/Sky.h"

namespace game {

void SkyboxRotator::OnUpdate(float dt) {
    if (engine::Sky* sky = engine::Sky::Current(GetWorld())) {
        // Wrapping keeps the angle small: 359.5 plus 1 becomes 0.5.
        sky->rotation = std::fmod(sky->rotation + rotationSpeed * dt, 360.0f);
    }
}

}  // namespace game
