#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/ui/Box.h"

namespace engine {

/// Gathers blended rectangles, and draws each run that shares a texture in one call.
class QuadBatch {
public:
    struct Quad {
        Box area;
        Color color;
        const gl::Texture* texture = nullptr;  ///< With premultiplied alpha. None for the plain colour.
        Box coordinates{};                     ///< In the texture, at the corners of the area.
        /// Each texel is multiplied by x and has y added. That cuts a letter out of its distance field,
        /// so that pictures and text share one shader, with no branch.
        Vec2 contrast{1, 0};
    };

    QuadBatch();

    /// Starts a pass, in which `toClip` takes what is added to clip space.
    void Begin(const Mat4& toClip);
    void Add(const Mat4& transform, const Quad& quad);
    void Flush();

    int DrawCalls() const { return drawCalls; }  ///< Since Begin.

private:
    struct Vertex {
        Vec3 position;
        Vec2 coordinates;
        Vec2 contrast;
        std::uint32_t color;
    };

    gl::Program textured;
    gl::Program plain;
    gl::VertexArray mesh;
    std::vector<Vertex> vertices;
    const gl::Texture* texture = nullptr;
    int drawCalls = 0;
};

}  // namespace engine
