/*
 * Fits an orthographic box around a point ahead of the camera, seen along the sun's direction, and
 * readies a depth-only framebuffer for it. `Aim` must come before `Begin`, which leaves its
 * program and framebuffer bound for the draws that follow.
 */
#include "engine/render/passes/ShadowMap.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

// In shadow distances.
constexpr float kAhead = 0.42f;
constexpr float kRadius = 0.58f;
constexpr float kDepth = 1.6f;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * vec4(position, 1.0); }
)";

}  // namespace

ShadowMap::ShadowMap(int size)
    : size(size), depth(size, size, GL_DEPTH_COMPONENT16), program(kVertexShader, "void main() {}") {
    depth.ServeAsDepthOf(framebuffer);
}

void ShadowMap::Aim(const View& view) {
    const float distance = view.daylight.shadowDistance;
    const float radius = kRadius * distance;
    // At a shadow distance of 100 the radius is 58, so 1024 texels are about 0.11 wide each.
    texelSize = 2 * radius / static_cast<float>(size);

    const Quat intoSun = glm::conjugate(LookRotation(-view.daylight.towardsSun));
    const Vec3 centre = intoSun * (view.eye.position + view.eye.rotation * kForward * kAhead * distance);
    // The centre is rounded in the sun's own axes, where the texels lie; rounding it in the world
    // would not line up with them.
    viewProjection =
        glm::orthoLH_NO(-radius, radius, -radius, radius, -kDepth * distance, kDepth * distance) *
        ComposeMatrix(-glm::round(centre / texelSize) * texelSize, intoSun, kOne);
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
    program.Use();
    program.Set("viewProjection", viewProjection);
}

}  // namespace engine
