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
    /// Shadows are always fine and soft where `hasGpu`.
    explicit ScenePainter(bool hasGpu) : hasGpu(hasGpu) {}

    /// Clears the window and leaves the scene's depth in it.
    Renderer::Stats Paint(const Camera& camera, int width, int height);

private:
    /// What the triangles of one call have in common.
    struct Look {
        Shading shading;
        const Bitmap* baseMap;

        bool operator==(const Look&) const = default;
    };

    /// What depends on how fine the shadows are.
    struct Lighting {
        explicit Lighting(bool fine);

        bool fine;
        ShadowMap shadows;
        SurfaceShaders shaders;
    };

    /// Draws nothing, in each of these ways. A driver compiles a shader when it first draws with it, which
    /// would otherwise hold up the frame that first shows a wave or a puff of dust.
    void Rehearse(std::initializer_list<Shading> shadings, const View& view);
    void DrawShadows(const View& view);
    void StreamItems(const std::vector<DrawItem>& items, const View& view);
    void StreamParticles(World& world, const View& view);
    /// Readies the stream for triangles of a look, drawing what it holds if need be.
    void Continue(Look next, const View& view);
    void DrawStream();
    void BindTexture(const Bitmap& bitmap, bool mipmaps);

    bool hasGpu;
    std::optional<Lighting> lighting;
    SkyDome skyDome;
    DrawList drawList;
    TriangleStream stream;
    std::optional<Look> look;  ///< The one that GL is set up for.
    std::vector<const ParticleEffect*> effects;
    std::unordered_map<const Bitmap*, gl::Texture> textures;
    /// Large enough to have mipmaps, or a driver would compile shaders of their own for it.
    const Bitmap white = Bitmap::Filled(2, 2, kWhite);
    Renderer::Stats stats;
};

}  // namespace engine
