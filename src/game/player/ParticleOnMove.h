#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleEffect;
}

namespace game {

/// Lets the particle effect of its object emit only while the object moves.
class ParticleOnMove final : public engine::Component {
public:
    float minMoveThreshold = 0.01f;  ///< Metres from one frame to the next; read when created.

private:
    void OnCreate() override;
    void OnUpdate(float dt) override;

    engine::Ref<engine::ParticleEffect> ps;
    engine::Vec3 lastPosition = engine::kZero;
    float thresholdSqr = 0;
};

}  // namespace game
