#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/scene/System.h"

namespace engine {

class ScenePainter;
class UiPainter;
class World;

/// Draws a world, at the end of each of its frames, into the GL context that is current. That
/// context must outlive the world.
class Renderer final : public System {
public:
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;  ///< Those handed to GL, for shadows too.
    };

    explicit Renderer(World& world);
    ~Renderer() override;

    /// In pixels. Nothing is drawn while either is 0.
    void SetViewport(int width, int height);

    /// Draws the world as it stands, without stepping it.
    void Draw();

    const Stats& LastFrame() const { return stats; }

    /// What was drawn last. Read it before the window presents it.
    Bitmap ReadFrame() const;

private:
    void OnPresent() override { Draw(); }

    World& world;
    std::unique_ptr<ScenePainter> scene;
    std::unique_ptr<UiPainter> ui;
    int width = 0;
    int height = 0;
    Stats stats;
};

}  // namespace engine
