#pragma once

#include <vector>

#include "engine/render/gl/Program.h"
#include "engine/render/passes/DrawList.h"

namespace engine {

/// A program for each kind of shading. Light is worked out at the vertices, which leaves a pixel
/// little more to do than to look up its shadow.
class SurfaceShaders {
public:
    static constexpr int kBaseMapUnit = 0;
    static constexpr int kShadowUnit = 1;

    /// `softShadows` looks shadows up four times instead of once.
    explicit SurfaceShaders(bool softShadows);

    void Use(Shading shading, const View& view, const ShadowMap& shadows) const;

private:
    std::vector<gl::Program> programs;
};

}  // namespace engine
