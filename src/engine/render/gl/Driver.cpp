/*
 * Tells a GPU from a software rasteriser by known names in GL's renderer string; without a string
 * it assumes no GPU.
 */
#include "engine/render/gl/Driver.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace engine::gl {

bool HasGpu() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) return false;
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software"}) {
        if (std::string_view{name}.find(software) != std::string_view::npos) return false;
    }
    return true;
}

}  // namespace engine::gl
