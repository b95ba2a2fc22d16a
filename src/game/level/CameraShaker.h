#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Shakes a camera's local position. Shakes that overlap share one rest position, to which the camera
/// goes back when the last of them ends or is cut short.
class CameraShaker final : public engine::Tracked {
public:
    /// A routine for the caller to start. `magnitude` is the largest offset, in metres.
    static engine::Routine Shake(engine::Ref<CameraShaker> shaker, engine::Ref<engine::SceneObject> camera,
                                 float duration, float magnitude);

private:
    class Hold;

    engine::Vec3 restPosition = engine::kZero;
    int runningShakes = 0;
};

}  // namespace game
