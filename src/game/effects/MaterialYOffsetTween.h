#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Scrolls the base map of one renderer vertically. The material that it shares with others stays as it is.
class MaterialYOffsetTween final : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> targetRenderer;  ///< When unset, the one on this object.
    float speed = 0.2f;                                ///< Repeats of the base map per second.
    int materialIndex = 0;

private:
    void OnStart() override;
    void OnUpdate(float dt) override;

    engine::Vec2 baseScale{1, 1};  ///< The material's tiling.
    float baseY = 0;               ///< The material's vertical offset.
};

}  // namespace game
