/*
 * Builds a dome of directions around the eye once, and paints a panorama over it with a single
 * indexed call. The constructor lays rings of vertices from the horizon to the zenith, joins
 * neighbouring rings with triangles and uploads both. Draw then sets one matrix, turned about the
 * vertical, and leaves the blending and depth state to its caller.
 */
#include "engine/render/passes/SkyDome.h"

#include <array>
#include <vector>

namespace engine {
namespace {

struct DomeVertex {
    Vec3 direction;
    Vec2 uv;
};

/// The panorama goes round more than once, and ends below the zenith, so that its clouds stay crisp.
constexpr float kRepeats = 2;
constexpr float kPanoramaTop = 45;  ///< Degrees above the horizon.
constexpr std::array kElevations{0.0f, 11.0f, 22.0f, 33.0f, kPanoramaTop, 90.0f};
constexpr int kSides = 32;

// A w of 0 drops the camera's translation, so the dome never comes closer. Depth is set just short
// of the far plane, so that it is not clipped away.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 direction;
layout(location = 1) in vec2 uv;
uniform mat4 viewProjection;
out vec2 place;
void main() {
    place = uv;
    vec4 clip = viewProjection * vec4(direction, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
}
)";

constexpr const char* kFragmentShader = R"(
uniform sampler2D panorama;
in vec2 place;
out vec4 pixel;
void main() { pixel = texture(panorama, place); }
)";

}  // namespace

SkyDome::SkyDome()
    : program(kVertexShader, kFragmentShader),
      array(sizeof(DomeVertex),
            {{3, GL_FLOAT, offsetof(DomeVertex, direction)}, {2, GL_FLOAT, offsetof(DomeVertex, uv)}}) {
    std::vector<DomeVertex> vertices;
    std::vector<int> indices;
    for (const float elevation : kElevations) {
        // The last vertex repeats the direction of the first, but with u at 2 instead of 0;
        // sharing one would squeeze the whole panorama backwards into the last side.
        for (int side = 0; side <= kSides; ++side) {
            const float around = static_cast<float>(side) / kSides;
            const int here = static_cast<int>(vertices.size());
            const int below = here - (kSides + 1);
            // Staying off the edges keeps the top and the bottom of the repeated image apart.
            const float down = std::clamp(1 - elevation / kPanoramaTop, 0.005f, 0.995f);
            vertices.push_back(
                {FromEuler({-elevation, around * 360, 0}) * kForward, {around * kRepeats, down}});
            // The first ring has nothing below it. In the second, side 1 is vertex 34 and joins 0,
            // 33, 34 and 0, 34, 1.
            if (side > 0 && below >= 0) {
                indices.insert(indices.end(), {below - 1, here - 1, here, below - 1, here, below});
            }
        }
    }
    array.SetVertices(vertices);
    array.SetIndices(indices);
    indexCount = static_cast<int>(indices.size());
}

int SkyDome::Draw(const View& view, float rotation) const {
    program.Use();
    program.Set("viewProjection", view.viewProjection * glm::mat4_cast(AroundAxis(kUp, rotation)));
    array.Bind();
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    return indexCount / 3;
}

}  // namespace engine
