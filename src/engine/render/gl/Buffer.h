#pragma once

#include <iterator>

#include "engine/render/gl/Handle.h"

namespace engine::gl {

/// Vertices or indices on the GPU. An index buffer attaches itself to the vertex array that is bound.
class Buffer {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : target(target) {}

    void Bind() const { glBindBuffer(target, handle.Id()); }

    /// Binds the buffer and replaces its content with a vector, array or span.
    template <class List>
    void Upload(const List& list, GLenum usage = GL_STATIC_DRAW) {
        Bind();
        glBufferData(target, static_cast<GLsizeiptr>(std::size(list) * sizeof(*std::data(list))),
                     std::data(list), usage);
    }

private:
    Handle handle{glGenBuffers, glDeleteBuffers};
    GLenum target;
};

}  // namespace engine::gl
