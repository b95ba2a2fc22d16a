#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/scene/System.h"

namespace engine {

class SceneObject;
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

    /// What a picture shows of something in it.
    struct Sighting {
        int covered = 0;    ///< Pixels that its meshes cover, whatever lies in front of them.
        int shown = 0;      ///< Those of them where nothing drawn lies nearer.
        int nearPlane = 0;  ///< Pixels where something drawn lies barely past the near plane.
    };

    explicit Renderer(World& world);
    ~Renderer() override;

    /// In pixels. Nothing is drawn while either is 0.
    void SetViewport(int width, int height);

    /// Draws the world as it stands, without stepping it.
    void Draw();

    const Stats& LastFrame() const { return stats; }

    /// Draws the world's scene as it stands, and then what the main camera sees of the meshes at or below
    /// `subject`, and how much lies within `nearDepth` metres past its near plane. This leaves the
    /// picture in the colours of that judgement.
    Sighting DrawAndSight(const SceneObject& subject, float nearDepth);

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
