#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/gl/Handle.h"

namespace engine::gl {

/// A linked pair of shaders.
class Program {
public:
    /// The sources start after the version and default precision, which are added here, followed by
    /// `prelude`. Throws std::runtime_error with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});

    void Use() const { glUseProgram(handle.Id()); }

    /// Each sets a uniform of the program in use; one that the shaders do not read is ignored.
    void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) const {
        glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Find(const char* name) const { return glGetUniformLocation(handle.Id(), name); }

    Handle handle;
};

}  // namespace engine::gl
