/*
 * Collects rectangles as four vertices each, and draws them when the texture changes, the batch is
 * full or Flush is called. Begin sets the matrix and resets the count of calls, Add appends, and a
 * last Flush is needed to draw what remains. Flush before another Begin too, or waiting quads are
 * drawn with the new matrix.
 */
#include "engine/render/ui/QuadBatch.h"

#include <glm/packing.hpp>

namespace engine {
namespace {

// Gives 16384 vertices, well within the 65536 that 16-bit indices can reach.
constexpr std::size_t kMostQuads = 4096;

constexpr const char* kVertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerCoordinates;
layout(location = 2) in vec2 quadContrast;
layout(location = 3) in vec4 quadColor;
out vec2 coordinates;
flat out vec2 contrast;
flat out vec4 color;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    coordinates = cornerCoordinates;
    contrast = quadContrast;
    color = quadColor;
})";

// A contrast of (4, -1.5) turns a texel of 0.375 into 0, 0.5 into 0.5 and 0.625 into 1: a narrow,
// smooth edge.
constexpr const char* kTexturedShader = R"(
uniform sampler2D picture;
in vec2 coordinates;
flat in vec2 contrast;
flat in vec4 color;
out vec4 pixel;
void main() {
    pixel = clamp(texture(picture, coordinates) * contrast.x + contrast.y, 0.0, 1.0) * color;
})";

/// Backdrops cover the whole screen, where not reading a texture saves most of the cost.
constexpr const char* kPlainShader = R"(
flat in vec4 color;
out vec4 pixel;
void main() {
    pixel = color;
})";

}  // namespace

QuadBatch::QuadBatch()
    : textured(kVertexShader, kTexturedShader),
      plain(kVertexShader, kPlainShader),
      mesh(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                            {2, GL_FLOAT, offsetof(Vertex, coordinates)},
                            {2, GL_FLOAT, offsetof(Vertex, contrast)},
                            {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}) {
    std::vector<std::uint16_t> indices;
    for (std::size_t quad = 0; quad < kMostQuads; ++quad) {
        // Corners run left to right, then to the other y, so both triangles share the diagonal
        // from 1 to 2. The pattern never changes and is uploaded once.
        for (const std::size_t corner : {0u, 1u, 2u, 2u, 1u, 3u}) {
            indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
        }
    }
    mesh.SetIndices(indices);
    vertices.reserve(kMostQuads * 4);
}

void QuadBatch::Begin(const Mat4& toClip) {
    for (const gl::Program* program : {&textured, &plain}) {
        program->Use();
        program->Set("toClip", toClip);
    }
    drawCalls = 0;
}

void QuadBatch::Add(const Mat4& transform, const Quad& quad) {
    // Must come before the texture is replaced, because Flush draws the waiting quads with the
    // member.
    if (quad.texture != texture || vertices.size() == kMostQuads * 4) Flush();
    texture = quad.texture;
    // Colour is premultiplied to match the textures: (1, 0.5, 0) at alpha 0.5 is stored as (0.5,
    // 0.25, 0, 0.5).
    const std::uint32_t color = glm::packUnorm4x8({Vec3{quad.color} * quad.color.a, quad.color.a});
    // Corners are picked, not interpolated, so that neighbours share theirs exactly and leave no seam.
    for (const auto y : {&Box::min, &Box::max}) {
        for (const auto x : {&Box::min, &Box::max}) {
            const Vec3 position = transform * Vec4{(quad.area.*x).x, (quad.area.*y).y, 0, 1};
            vertices.push_back(
                {position, {(quad.coordinates.*x).x, (quad.coordinates.*y).y}, quad.contrast, color});
        }
    }
}

void QuadBatch::Flush() {
    if (vertices.empty()) return;
    (texture ? textured : plain).Use();
    if (texture) texture->Bind();
    mesh.SetVertices(vertices, GL_STREAM_DRAW);
    // Uses only the front of the shared index list: 12 vertices are 3 quads, or 18 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    // Keeps the reserved memory, so that later quads need no allocation.
    vertices.clear();
    ++drawCalls;
}

}  // namespace engine
