#pragma once

#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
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
///
/// A writer thread of its own places, skins and culls the triangles of each call while the thread
/// that paints hands the calls before it to GL, which for a software rasteriser is most of a frame.
class ScenePainter {
public:
    /// Shadows are always fine and soft where `hasGpu`.
    explicit ScenePainter(bool hasGpu);
    ~ScenePainter();

    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    /// Clears the window and leaves the scene's depth in it.
    Renderer::Stats Paint(const Camera& camera, int width, int height);
    /// Straight after painting the camera's view, draws the meshes at or below `subject` against the
    /// scene's depth, and a plane `nearDepth` past the near one, and counts the pixels of each that show.
    Renderer::Sighting Sight(const Camera& camera, const SceneObject& subject, float nearDepth);

private:
    enum class Pass { Shadows, Solid, Blended };

    /// What the triangles of one call have in common.
    struct Look {
        Pass pass;
        Shading shading;
        const Bitmap* baseMap;
        float nearReach = 0;  ///< How far from the eye what fades is see-through; 0 where nothing fades.

        bool operator==(const Look&) const = default;
    };

    struct Call {
        Look look;
        TriangleStream::Stretch stretch;
    };

    /// What depends on how fine the shadows are.
    struct Lighting {
        explicit Lighting(bool fine);

        bool fine;
        ShadowMap shadows;
        SurfaceShaders shaders;
    };

    // On the painting thread.

    void CollectParticles(World& world, const View& view);
    /// Draws nothing, in each of these ways. A driver compiles a shader when it first draws with it, which
    /// would otherwise hold up the frame that first shows a wave or a puff of dust.
    void Rehearse(std::initializer_list<Shading> shadings, const View& view);
    /// Draws the pass's calls as the writer finishes them.
    void DrawPass(Pass pass, const View& view);
    void Draw(const Call& call, const View& view);
    void BindTexture(const Bitmap& bitmap, bool mipmaps);

    // On the writer thread.

    void WriteFrames();
    void Write(const View& view);
    void WriteItems(Pass pass, const std::vector<DrawItem>& items, const View& view);
    /// Readies the stream for triangles of a look, handing over what it holds if need be.
    void Continue(Look next);
    /// Turns the stream to its other half, once GL has all that it holds, if so many more would not fit.
    void MakeRoom(std::size_t vertices, std::size_t indices);
    void MakeRoom(const Geometry& geometry);
    void HandOver(Look look);

    bool hasGpu;
    std::optional<Lighting> lighting;
    SkyDome skyDome;
    DrawList drawList;
    TriangleStream stream;
    std::optional<Look> look;     ///< The one that GL is set up for.
    std::optional<Look> writing;  ///< The one of the stretch being written.
    std::vector<const ParticleEffect*> effects;
    std::unordered_map<const Bitmap*, gl::Texture> textures;
    /// Large enough to have mipmaps, or a driver would compile shaders of their own for it.
    const Bitmap white = Bitmap::Filled(2, 2, kWhite);
    std::optional<gl::Program> flat;  ///< One colour, for judging the picture.
    std::optional<View> painted;      ///< The view painted last.
    Renderer::Stats stats;

    // Between the two threads, under the mutex.
    std::mutex mutex;
    std::condition_variable changed;
    const View* asked = nullptr;  ///< A frame to be written.
    Vec2 picture{1};              ///< Its size in pixels.
    std::vector<Call> calls;      ///< Those written so far in this frame.
    std::size_t drawn = 0;        ///< Those taken to be drawn so far.
    std::size_t finished = 0;     ///< Those that GL has.
    /// For each half of the stream, how many calls there were when the writer last left it.
    std::array<std::size_t, 2> leftAt{};
    bool written = false;  ///< Whether the frame's last call is among them.
    bool stopping = false;
    std::thread writer;  ///< Last, so that it starts once the rest is ready.
};

}  // namespace engine
