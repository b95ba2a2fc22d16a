#pragma once

#include "engine/render/gl/Handle.h"

namespace engine {
struct Bitmap;
}

namespace engine::gl {

struct Sampling {
    GLenum filter = GL_LINEAR;
    GLenum wrap = GL_CLAMP_TO_EDGE;
    bool mipmaps = false;
};

/// A 2D texture. The first row uploaded, which is a bitmap's top, lies at v = 0.
class Texture {
public:
    /// Storage of a sized format, such as GL_R8 or GL_RGBA8, with undefined content.
    Texture(int width, int height, GLenum sizedFormat, Sampling sampling = {});
    explicit Texture(const Bitmap& bitmap, Sampling sampling = {});

    /// Replaces a rectangle with tightly packed bytes of a format such as GL_RED or GL_RGBA.
    void Update(int x, int y, int width, int height, GLenum format, const void* pixels);

    /// Makes this depth texture the target of `framebuffer`, to be read with a shadow sampler.
    void ServeAsDepthOf(const Handle& framebuffer);

    void Bind(int unit = 0) const;
    GLuint Id() const { return handle.Id(); }

private:
    Handle handle{glGenTextures, glDeleteTextures};
    bool mipmaps;
};

}  // namespace engine::gl
