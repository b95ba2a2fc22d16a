#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

/// Rests, tilts its target and pulses it once; then the same backwards, and so on for ever.
class TiltAndScale final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    float tiltDuration = 1;             ///< Seconds.
    float scaleDuration = 1;            ///< Seconds out, and as many back.
    engine::Vec3 tiltAmount{0, 0, 45};  ///< Euler angles, taken literally even beyond a full turn.
    engine::Vec3 scaleAmount{2, 2, 2};
    float delay = 1;  ///< Each pass rests for twice as many seconds.

private:
    void OnStart() override;
};

}  // namespace game
