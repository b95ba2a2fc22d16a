#pragma once

#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/passes/View.h"

namespace engine {

/// The depth, as the sun sees it, of what stands just ahead of the camera.
class ShadowMap {
public:
    /// `size` is in texels each way.
    explicit ShadowMap(int size);

    /// Follows the camera in whole texels, so that the edges of shadows do not crawl.
    void Aim(const View& view);

    const Mat4& ViewProjection() const { return viewProjection; }
    float TexelSize() const { return texelSize; }  ///< Metres.
    int Size() const { return size; }              ///< Texels each way.

    /// Clears the map and sends the following draws, of positions in the world, into it.
    void Begin() const;
    void Bind(int unit) const { depth.Bind(unit); }

private:
    int size;
    gl::Texture depth;
    gl::Handle framebuffer{glGenFramebuffers, glDeleteFramebuffers};
    gl::Program program;
    Mat4 viewProjection{1};
    float texelSize = 0;
};

}  // namespace engine
