#pragma once

#include <span>

#include "engine/render/gl/Handle.h"

namespace engine::gl {

/// Vertices or indices on the GPU. An index buffer attaches itself to the vertex array that is bound.
class Buffer {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : target(target) {}

    void Bind() const { glBindBuffer(target, handle.Id()); }

    /// Binds the buffer and replaces its content with a vector, array or span. GL_STREAM_DRAW keeps
    /// the storage from one upload to the next.
    template <class List>
    void Upload(const List& list, GLenum usage = GL_STATIC_DRAW) {
        UploadBytes(std::as_bytes(std::span{list}), usage);
    }

private:
    void UploadBytes(std::span<const std::byte> bytes, GLenum usage);

    Handle handle{glGenBuffers, glDeleteBuffers};
    GLenum target;
    GLsizeiptr capacity = 0;
};

}  // namespace engine::gl
