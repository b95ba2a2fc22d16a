/*
 * Builds a GL program: each source is compiled and attached in turn, then the pair is linked, and
 * a failure at any step throws with GL's log.
 */
#include "engine/render/gl/Program.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

using ReadLog = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

[[noreturn]] void Fail(GLuint id, ReadLog readLog) {
    // Zeroed, so that the text is terminated even if GL writes nothing; a longer log is cut at
    // 2047 characters.
    std::array<char, 2048> message{};
    readLog(id, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("A shader does not build: {}", message.data()));
}

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    // This handle deletes the shader on return, but GL keeps an attached one until its program
    // goes.
    const Handle shader{glCreateShader(stage), [](GLsizei, const GLuint* id) { glDeleteShader(*id); }};
    // GLSL ES wants the version before anything else, even the prelude.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, source);
    const char* start = text.c_str();
    glShaderSource(shader.Id(), 1, &start, nullptr);
    glCompileShader(shader.Id());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
    if (!compiled) Fail(shader.Id(), glGetShaderInfoLog);
    glAttachShader(program, shader.Id());
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : handle(glCreateProgram(), [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }) {
    Attach(handle.Id(), GL_VERTEX_SHADER, prelude, vertexSource);
    Attach(handle.Id(), GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(handle.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(handle.Id(), GL_LINK_STATUS, &linked);
    // Throwing here still deletes the program, as the handle is already complete.
    if (!linked) Fail(handle.Id(), glGetProgramInfoLog);
}

}  // namespace engine::gl
