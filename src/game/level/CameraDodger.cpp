#include "game/level/CameraDodger.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace game {

void CameraDodger::OnLateUpdate(float dt) {
    constexpr float kSmallest = 0.001f;  // Too small to see, but its normals can still be worked out.
    const engine::Camera* camera = engine::Camera::Main(GetWorld());
    const bool inTheWay =
        camera && glm::distance(camera->Object().Position(), Object().Position()) < clearance;
    size = std::clamp(size + (inTheWay ? -dt : dt) / dodgeTime, kSmallest, 1.0f);
    Object().SetLocalScale(size);
}

}  // namespace game
