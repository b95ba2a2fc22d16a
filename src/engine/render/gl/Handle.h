#pragma once

#include <GLES3/gl3.h>

#include <utility>

/// Thin owners of OpenGL ES objects. Each needs its context to be current for as long as it lives.
namespace engine::gl {

/// Owns the name of one GL object.
class Handle {
public:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    Handle(GLuint id, Delete destroy) : id(id), destroy(destroy) {}
    Handle(Generate generate, Delete destroy) : destroy(destroy) { generate(1, &id); }
    Handle(Handle&& other) noexcept : id(std::exchange(other.id, 0)), destroy(other.destroy) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id, other.id);
        std::swap(destroy, other.destroy);
        return *this;
    }
    ~Handle() {
        if (id) destroy(1, &id);
    }

    GLuint Id() const { return id; }

private:
    GLuint id = 0;
    Delete destroy;
};

}  // namespace engine::gl
