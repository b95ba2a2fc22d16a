/*
 * Allocates a 2D texture once, with a fixed size and format, and fills it through Update, which
 * also renews any mipmaps. Setup and uploads bind it to unit 0 and leave it bound there.
 */
#include "engine/render/gl/Texture.h"

#include <bit>

#include "engine/render/Bitmap.h"

namespace engine::gl {

Texture::Texture(int width, int height, GLenum sizedFormat, Sampling sampling) : mipmaps(sampling.mipmaps) {
    // A full chain down to a single pixel: a longer side of 256 gives 9 levels, one of 255 gives
    // 8.
    const auto levels = mipmaps ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
    const auto set = [](GLenum name, GLenum value) {
        glTexParameteri(GL_TEXTURE_2D, name, static_cast<GLint>(value));
    };
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels), sizedFormat, width, height);
    set(GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : sampling.filter);
    set(GL_TEXTURE_MAG_FILTER, sampling.filter);
    set(GL_TEXTURE_WRAP_S, sampling.wrap);
    set(GL_TEXTURE_WRAP_T, sampling.wrap);
}

Texture::Texture(const Bitmap& bitmap, Sampling sampling)
    : Texture(bitmap.width, bitmap.height, GL_RGBA8, sampling) {
    Update(0, 0, bitmap.width, bitmap.height, GL_RGBA, bitmap.pixels.data());
}

void Texture::Update(int x, int y, int width, int height, GLenum format, const void* pixels) {
    Bind();
    // GL expects rows to start on multiples of 4 bytes by default, which would skew a GL_RED
    // rectangle 5 pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format, GL_UNSIGNED_BYTE, pixels);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::ServeAsDepthOf(const Handle& framebuffer) {
    Bind();
    // A shadow sampler gives undefined results on a depth texture that does not compare.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Id(), 0);
    // Goes back to the default framebuffer, whichever was bound before.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, handle.Id());
}

}  // namespace engine::gl
