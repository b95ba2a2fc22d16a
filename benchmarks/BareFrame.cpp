/*
 * Draws the reference scene with two GL programs of its own: first the depth of the balls as seen
 * from the sun, then the balls and the ground from the eye, with that depth as the shadow map. The
 * constructor uploads the meshes and sets the matrices and the light once, so Draw has only one
 * offset to set for each shape. Both passes use the same sun matrix, without which the depths they
 * compare would not agree.
 */
#include "BareFrame.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "ReferenceScene.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kShadowTexels = 1024;

constexpr const char* kDepthVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 sunMatrix;
uniform vec3 offset;
void main() { gl_Position = sunMatrix * vec4(position + offset, 1.0); }
)";

// Shapes are moved but never turned, so the normal needs no matrix. `place` brings the sun's clip
// space from -1..1 to the 0..1 of a texture lookup; the sun's projection is orthographic, so there
// is no division by w.
constexpr const char* kLitVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 color;
uniform mat4 eyeMatrix, sunMatrix;
uniform vec3 offset;
out vec3 facing, paint, place;
void main() {
    vec4 world = vec4(position + offset, 1.0);
    gl_Position = eyeMatrix * world;
    facing = normal;
    paint = color;
    place = (sunMatrix * world).xyz * 0.5 + 0.5;
}
)";

// The lookup compares place.z with the depth stored at place.xy. Shadow takes away only the sun's
// share, and the ambient light stays.
constexpr const char* kLitFragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform vec3 towardsSun, sun, ambient;
in vec3 facing, paint, place;
out vec4 pixel;
void main() {
    float direct = max(dot(normalize(facing), towardsSun), 0.0) * texture(shadowMap, place);
    pixel = vec4(paint * (ambient + sun * direct), 1.0);
}
)";

}  // namespace

// The attributes stand in the order of the shaders' locations 0, 1 and 2. The colour has four
// bytes, of which the shader's vec3 takes three.
BareFrame::Shape::Shape(const Geometry& geometry)
    : array(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                             {3, GL_FLOAT, offsetof(Vertex, normal)},
                             {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}),
      indexCount(static_cast<int>(geometry.indices.size())) {
    array.SetVertices(geometry.vertices);
    array.SetIndices(geometry.indices);
}

void BareFrame::Shape::Draw(const gl::Program& program, Vec3 position) const {
    program.Set("offset", position);
    array.Bind();
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

BareFrame::BareFrame()
    : ball(reference::Ball()),
      ground(reference::Ground()),
      positions(reference::BallPositions()),
      depthProgram(kDepthVertexShader, "void main() {}"),
      litProgram(kLitVertexShader, kLitFragmentShader),
      shadowMap(kShadowTexels, kShadowTexels, GL_DEPTH_COMPONENT16) {
    // The framebuffer is declared last in the class, so it exists by now and is deleted before the
    // texture.
    shadowMap.ServeAsDepthOf(framebuffer);

    const Daylight& light = reference::kLight;
    // The box reaches 20 to each side of the origin. The outermost balls, at 9.9 both ways, end
    // less than 15 from it, so they fit whatever the sun's direction.
    const Mat4 sunMatrix = glm::orthoLH_NO(-20.0f, 20.0f, -20.0f, 20.0f, -60.0f, 60.0f) *
                           glm::lookAtLH(kZero, -light.towardsSun, kUp);
    depthProgram.Use();
    depthProgram.Set("sunMatrix", sunMatrix);
    litProgram.Use();
    litProgram.Set("sunMatrix", sunMatrix);
    litProgram.Set("eyeMatrix",
                   glm::perspectiveFovLH_NO<float>(glm::radians(reference::kFieldOfView), reference::kWidth,
                                                   reference::kHeight, 0.3f, 600) *
                       glm::lookAtLH(reference::kEye, reference::kTarget, kUp));
    litProgram.Set("towardsSun", Normalized(light.towardsSun));
    litProgram.Set("sun", light.sun);
    litProgram.Set("ambient", light.fromAbove);
}

void BareFrame::Draw() const {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Clearing depth obeys this mask, so it has to be on before either pass clears.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, kShadowTexels, kShadowTexels);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Storing the balls' far sides keeps the faces turned to the sun well clear of the stored
    // depth, so they do not speckle themselves with shadow.
    glCullFace(GL_FRONT);
    depthProgram.Use();
    for (const Vec3 position : positions) ball.Draw(depthProgram, position);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, reference::kWidth, reference::kHeight);
    glClearColor(reference::kBackground.r, reference::kBackground.g, reference::kBackground.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glCullFace(GL_BACK);
    litProgram.Use();
    shadowMap.Bind();
    for (const Vec3 position : positions) ball.Draw(litProgram, position);
    ground.Draw(litProgram, kZero);
}

}  // namespace bench
