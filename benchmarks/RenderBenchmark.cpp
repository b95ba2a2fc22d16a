/*
 * Compares the cost of a frame in the engine with that of the bare loop for the same scene. Before
 * any timing, both draw one frame and the pictures are compared, so that a ratio is reported only
 * when the two do like work. Then each turn times one frame of each; the engine's is the iteration
 * time, and the medians give the counters.
 */
#include "BareFrame.h"
#include "Figures.h"
#include "ReferenceScene.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kFrames = 200;
constexpr float kMostUnlikePixels = 0.02f;  ///< The share that the edges of shadows account for.

void BuildReferenceScene(SceneObject& root) {
    SceneObject& eye = root.AddChild("Camera", reference::kEye);
    eye.LookAt(reference::kTarget);
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = reference::kFieldOfView;
    camera.background = reference::kBackground;

    Sky& sky = root.AddChild("Sky").Add<Sky>();
    // The bare frame has one flat colour behind it, so the sky may not bring a picture.
    sky.panorama.clear();
    sky.daylight = reference::kLight;

    // One mesh serves all the balls, as in the bare frame.
    const auto ball = std::make_shared<Mesh>(std::vector<Mesh::Part>{{reference::Ball()}});
    for (const Vec3 position : reference::BallPositions())
        root.AddChild("Ball", position).Add<MeshRenderer>(ball);
    root.AddChild("Ground").Add<MeshRenderer>(
        std::make_shared<Mesh>(std::vector<Mesh::Part>{{reference::Ground()}}));
}

// Both pictures must be of the same size, as `b` is read at the coordinates of `a`. Slight
// differences of shade are let pass; of 1280 * 720 pixels, a share of 0.02 is 18432.
float ShareOfUnlikePixels(const Bitmap& a, const Bitmap& b) {
    int unlike = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) unlike += glm::distance(a.At(x, y), b.At(x, y)) > 0.12f;
    }
    return static_cast<float>(unlike) / static_cast<float>(a.width * a.height);
}

/// The two take turns frame by frame, so that whatever else the machine does slows both alike.
void RenderAgainstBare(benchmark::State& state) {
    // The context has to exist before anything makes GL objects. Locals are destroyed in reverse
    // order, so it also outlasts them.
    const Window window{{.size = {reference::kWidth, reference::kHeight}, .offscreen = true}};
    const BareFrame bare;
    Random random{1};
    World world{random};
    Renderer& renderer = world.AddSystem<Renderer>(world);
    renderer.SetViewport(reference::kWidth, reference::kHeight);
    BuildReferenceScene(world.SceneRoot());

    bare.Draw();
    // Has to be read before the world steps, which draws over it.
    const Bitmap barePicture = renderer.ReadFrame();
    world.Step(Time::kFixedStep);
    if (ShareOfUnlikePixels(barePicture, renderer.ReadFrame()) > kMostUnlikePixels) {
        return state.SkipWithError("The engine and the bare loop draw different pictures.");
    }

    Timings bareTimes;
    Timings engineTimes;
    for ([[maybe_unused]] const auto turn : state) {
        bareTimes.Measure([&] { bare.Draw(); });
        // With manual time, each turn must set its own time, in seconds, which is what Measure
        // returns.
        state.SetIterationTime(engineTimes.Measure([&] { world.Step(Time::kFixedStep); }));
    }
    state.counters["bare_ms"] = bareTimes.Median();
    state.counters["render_vs_bare"] = engineTimes.Median() / bareTimes.Median();
}

BENCHMARK(RenderAgainstBare)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
