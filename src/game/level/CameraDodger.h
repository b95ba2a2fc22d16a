#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Shrinks its object away while the camera is close, for what would otherwise fill the screen.
class CameraDodger final : public engine::Component {
public:
    float clearance = 7.5f;   ///< Metres.
    float dodgeTime = 0.15f;  ///< Seconds.

private:
    void OnLateUpdate(float dt) override;

    float size = 1;
};

}  // namespace game
