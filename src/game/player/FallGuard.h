#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Brings a player who has somehow left the world back home.
class FallGuard final : public engine::Component {
public:
    float lowestHeight = -8;  ///< Metres.

private:
    void OnUpdate(float dt) override;
};

}  // namespace game
