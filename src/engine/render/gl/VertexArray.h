#pragma once

#include <cstddef>
#include <initializer_list>

#include "engine/render/gl/Buffer.h"

namespace engine::gl {

/// One input of a vertex shader. Integer types arrive as fractions of their range.
struct Attribute {
    int components;
    GLenum type;
    std::size_t offset;  ///< Bytes from the start of the vertex.
};

/// Interleaved vertices and their indices. The attributes take the locations 0, 1, 2... in order.
class VertexArray {
public:
    VertexArray(std::size_t stride, std::initializer_list<Attribute> attributes) {
        Bind();
        vertices.Bind();
        indices.Bind();
        GLuint location = 0;
        for (const Attribute& attribute : attributes) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location++, attribute.components, attribute.type,
                                  attribute.type != GL_FLOAT, static_cast<GLsizei>(stride),
                                  reinterpret_cast<void*>(attribute.offset));
        }
    }

    void Bind() const { glBindVertexArray(handle.Id()); }

    /// Both uploads leave this array bound.
    template <class List>
    void SetVertices(const List& list, GLenum usage = GL_STATIC_DRAW) {
        Bind();
        vertices.Upload(list, usage);
    }

    template <class List>
    void SetIndices(const List& list, GLenum usage = GL_STATIC_DRAW) {
        Bind();
        indices.Upload(list, usage);
    }

private:
    Handle handle{glGenVertexArrays, glDeleteVertexArrays};
    Buffer vertices{GL_ARRAY_BUFFER};
    Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
};

}  // namespace engine::gl
