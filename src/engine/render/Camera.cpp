/*
 * Enabled cameras enter themselves in the world's roster, where Main looks for the one to draw
 * with; the matrices are computed afresh on each call.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {

Camera* Camera::Main(World& world) {
    Camera* best = nullptr;
    world.Use<Roster<Camera>>().ForEach([&](Camera& camera) {
        if (!best || camera.priority >= best->priority) best = &camera;
    });
    return best;
}

Mat4 Camera::View() const {
    // For a unit quaternion the conjugate is the inverse.
    const Quat inverse = glm::conjugate(Object().Rotation());
    return ComposeMatrix(inverse * -Object().Position(), inverse, kOne);
}

Mat4 Camera::Projection(float aspect) const {
    // Left-handed, with depth from -1 to 1 as OpenGL clips it.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

void Camera::OnEnable() {
    GetWorld().Use<Roster<Camera>>().Add(*this);
}

void Camera::OnDisable() {
    GetWorld().Use<Roster<Camera>>().Remove(*this);
}

}  // namespace engine
