#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/passes/ShadowMap.h"
#include "engine/render/passes/SkyDome.h"
#include "engine/render/passes/SurfaceShaders.h"
#include "engine/render/passes/TriangleStream.h"

namespace engine {

class Camera;

/// Draws what a camera sees: shadows, solid surfaces, the sky, blended surfaces, then particles.
class ScenePainter {
public:
    /// Shadows are finer and softer where `hasGpu`.
    explicit ScenePainter(bool hasGpu);

    /// Clears the window and leaves the scene's depth in it.
    Renderer::Stats Paint(const Camera& camera, int width, int height);

private:
    /// What the triangles of one call have in common.
    struct Look {
        Shading shading;
        const Bitmap* baseMap;

        bool operator==(const Look&) const = default;
    };

    void DrawShadows(const View& view);
    void StreamItems(const std::vector<DrawItem>& items, const View& view);
    void StreamParticles(World& world, const View& view);
    /// Readies the stream for triangles of a look, drawing what it holds if need be.
    void Continue(Look next, const View& view);
    void DrawStream();
    void BindTexture(const Bitmap& bitmap, bool mipmaps);

    ShadowMap shadows;
    SurfaceShaders shaders;
    SkyDome skyDome;
    DrawList drawList;
    TriangleStream stream;
    std::optional<Look> look;  ///< The one that GL is set up for.
    std::vector<const ParticleEffect*> effects;
    std::unordered_map<const Bitmap*, gl::Texture> textures;
    const Bitmap white = Bitmap::Filled(1, 1, kWhite);
    Renderer::Stats stats;
};

}  // namespace engine
