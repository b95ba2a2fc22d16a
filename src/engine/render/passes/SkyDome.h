#pragma once

#include "engine/render/gl/Program.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/render/passes/View.h"

namespace engine {

/// Paints the panorama above the horizon, wherever nothing else has been drawn.
class SkyDome {
public:
    SkyDome();

    /// Uses the texture on unit 0. `rotation` is in degrees. Returns the number of triangles.
    int Draw(const View& view, float rotation) const;

private:
    gl::Program program;
    gl::VertexArray array;
    int indexCount = 0;
};

}  // namespace engine
