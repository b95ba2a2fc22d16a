/*
 * Draws a frame in layers: the scene of the main camera, then the canvases in the world, then
 * those on the screen. Without a camera it clears to black and still draws the screen's canvases.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/gl/Driver.h"
#include "engine/render/passes/ScenePainter.h"
#include "engine/render/ui/UiPainter.h"

namespace engine {

Renderer::Renderer(World& world)
    : world(world),
      scene(std::make_unique<ScenePainter>(gl::HasGpu())),
      ui(std::make_unique<UiPainter>(world)) {}

Renderer::~Renderer() = default;

void Renderer::SetViewport(int newWidth, int newHeight) {
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
}

void Renderer::Draw() {
    // Reset first, so that a frame skipped for an empty viewport reports no work.
    stats = {};
    if (width == 0 || height == 0) return;

    const Vec2 viewport(width, height);
    if (const Camera* camera = Camera::Main(world)) {
        stats = scene->Paint(*camera, width, height);
        stats.drawCalls += ui->PaintWorldCanvases(*camera, viewport);
    } else {
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    stats.drawCalls += ui->PaintScreenCanvases(viewport);
}

// Paints the scene without any canvases before asking what can be seen of the subject.
Renderer::Sighting Renderer::DrawAndSight(const SceneObject& subject, float nearDepth) {
    const Camera* camera = Camera::Main(world);
    if (width == 0 || height == 0 || !camera) return {};
    stats = scene->Paint(*camera, width, height);
    return scene->Sight(*camera, subject, nearDepth);
}

Bitmap Renderer::ReadFrame() const {
    Bitmap frame = Bitmap::Filled(width, height, kBlack);
    const int rowBytes = width * Bitmap::kChannels;
    for (int row = 0; row < height; ++row) {
        // OpenGL counts rows from the bottom and the bitmap from the top: at a height of 100, row
        // 0 reads y 99.
        glReadPixels(0, height - 1 - row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     frame.pixels.data() + row * rowBytes);
    }
    return frame;
}

}  // namespace engine
