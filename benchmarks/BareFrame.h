#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexArray.h"

namespace bench {

/// The reference scene in plain GL: meshes that stay in buffers, one call each for the shadow map and
/// one for the picture. It needs a current context of the reference size.
class BareFrame {
public:
    BareFrame();

    /// Sets all the state that it needs, so it may take turns with the engine.
    void Draw() const;

private:
    struct Shape {
        explicit Shape(const engine::Geometry& geometry);
        void Draw(const engine::gl::Program& program, engine::Vec3 position) const;

        engine::gl::VertexArray array;
        int indexCount;
    };

    Shape ball;
    Shape ground;
    std::vector<engine::Vec3> positions;
    engine::gl::Program depthProgram;
    engine::gl::Program litProgram;
    engine::gl::Texture shadowMap;
    engine::gl::Handle framebuffer{glGenFramebuffers, glDeleteFramebuffers};
};

}  // namespace bench
