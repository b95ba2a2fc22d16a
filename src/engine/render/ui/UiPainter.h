#pragma once

#include <vector>

#include "engine/render/ui/QuadBatch.h"
#include "engine/render/ui/UiTextures.h"
#include "engine/ui/Placement.h"

namespace engine {

class Camera;
class Image;
class Text;

/// Draws a world's canvases over what the current framebuffer holds. Each pass returns how many draw calls
/// it made, and leaves blending off and the depth test and depth writes on.
class UiPainter {
public:
    explicit UiPainter(World& world) : world(world) {}

    /// From far to near, hidden by what the depth buffer holds. `viewport` is in pixels.
    int PaintWorldCanvases(const Camera& camera, Vec2 viewport);
    int PaintScreenCanvases(Vec2 viewport);

private:
    /// How large a canvas's units are.
    struct Density {
        float screenPixels;  ///< To a unit of the space that placements lead to.
        float spritePixels;  ///< To a unit of the canvas, for a sprite at its own size.
    };

    struct Label {
        const Canvas* canvas;
        float depth;  ///< Metres ahead of the camera.
        std::size_t order;
    };

    void BeginPass(const Mat4& toClip);
    int EndPass();
    void Paint(const Canvas& canvas, const Placement& root, Density density);
    void PaintImage(const Image& image, const Placement& placement, Density density);
    void PaintText(const Text& text, const Placement& placement, Density density);

    World& world;
    QuadBatch batch;
    UiTextures textures{batch};
    std::vector<Label> labels;
};

}  // namespace engine
