/*
 * Refills a GL buffer, allocating anew for each upload except with GL_STREAM_DRAW, which maps
 * storage that it keeps.
 */
#include "engine/render/gl/Buffer.h"

#include <cstring>

namespace engine::gl {

void Buffer::UploadBytes(std::span<const std::byte> bytes, GLenum usage) {
    Bind();
    const GLsizeiptr size = std::ssize(bytes);
    if (usage != GL_STREAM_DRAW) {
        capacity = size;
        glBufferData(target, size, bytes.data(), usage);
        return;
    }
    // GL refuses to map an empty range.
    if (size == 0) return;
    if (size > capacity) {
        // Leaves room to grow: once 100 bytes have reserved 200, an upload of 150 reuses them.
        capacity = 2 * size;
        glBufferData(target, capacity, nullptr, usage);
    }
    if (void* storage = glMapBufferRange(target, 0, size, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT)) {
        std::memcpy(storage, bytes.data(), bytes.size());
        glUnmapBuffer(target);
    }
}

}  // namespace engine::gl
