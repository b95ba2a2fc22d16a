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

    /// A surface with a `nearReach` leaves out, in an even pattern, a share of its pixels by how far it has
    /// faded (its vertices' alpha), where it lies in front of the view's subject or within so many metres
    /// of the eye. One without, 0, is drawn whole.
    void Use(Shading shading, float nearReach, const View& view, const ShadowMap& shadows) const;

private:
    static void SetSight(const gl::Program& program, const View& view, float nearReach);

    std::vector<gl::Program> programs;
};

}  // namespace engine
