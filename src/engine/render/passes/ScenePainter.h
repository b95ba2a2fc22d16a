#pragma once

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
    /// A run of the stream that one call draws.
    struct Batch {
        Shading shading;
        const Bitmap* baseMap;
        std::size_t first;
        std::size_t end;
    };

    void FillStream(World& world, const View& view);
    void BatchParticles(World& world, const View& view);
    /// Makes what was streamed since the last batch part of it, or a new one if it looks different.
    void CloseBatch(Shading shading, const Bitmap* baseMap);
    void DrawBatches(const View& view, bool blended);
    void DrawRun(std::size_t first, std::size_t end);
    void BindTexture(const Bitmap& bitmap, bool mipmaps);

    ShadowMap shadows;
    SurfaceShaders shaders;
    SkyDome skyDome;
    DrawList drawList;
    TriangleStream stream;
    std::size_t castersEnd = 0;
    std::vector<Batch> batches;
    std::vector<const ParticleEffect*> effects;
    std::unordered_map<const Bitmap*, gl::Texture> textures;
    const Bitmap white = Bitmap::Filled(1, 1, kWhite);
    Renderer::Stats stats;
};

}  // namespace engine
