#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Turns the sky at a steady pace; stands still while the game is paused.
class SkyboxRotator final : public engine::Component {
public:
    float rotationSpeed = 1;  ///< Degrees per second.

private:
    void OnUpdate(float dt) override;
};

}  // namespace game
