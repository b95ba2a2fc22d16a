#include "BareFrame.h"
#include "Figures.h"
#include "Game.h"
#include "ReferenceScene.h"
#include "Throng.h"
#include "Tour.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "game/level/SceneNames.h"

namespace bench {
namespace {

using namespace engine;

constexpr float kSecondsToFillLanes = 25;
constexpr int kLoads = 5;
constexpr int kBareFramesPerLoad = 20;
constexpr int kGrowth = 10;
constexpr int kLeastTriangles = 1000;  ///< A frame with fewer does not show the level.

/// A context and the bare frame in it. Bare frames take turns with those that are compared with them,
/// so that whatever else the machine does slows both alike.
struct Yardstick {
    const Window window{{.size = {reference::kWidth, reference::kHeight}, .offscreen = true}};
    const BareFrame frame;
    Timings times;

    void Measure() {
        times.Measure([this] { frame.Draw(); });
    }
};

/// Fails the benchmark with the first of `faults` that is not empty.
void Check(benchmark::State& state, std::initializer_list<std::string> faults) {
    for (const std::string& fault : faults) {
        if (!fault.empty()) return state.SkipWithError(fault.c_str());
    }
}

/// Nothing is drawn meanwhile, so whatever has to be made ready when it is first seen still has to be.
void WaitUntilBusy(Game& game) {
    game.SetDrawing(false);
    game.RunFor(kSecondsToFillLanes);
}

void LevelFrame(benchmark::State& state) {
    Yardstick bare;
    Game game;
    game.Enter(game::scenes::kDayLevel);
    WaitUntilBusy(game);
    game.SetDrawing(true);

    Tour tour{game.GetWorld()};
    const Renderer::Stats& drawn = game.GetWorld().Use<Renderer>().LastFrame();
    Timings frames;
    int mostDrawCalls = 0;
    bool alwaysDrawn = true;
    for ([[maybe_unused]] const auto turn : state) {
        bare.Measure();
        tour.Steer();
        state.SetIterationTime(frames.Measure([&] { game.Step(); }));
        mostDrawCalls = std::max(mostDrawCalls, drawn.drawCalls);
        alwaysDrawn &= drawn.triangles >= kLeastTriangles;
    }
    state.counters["frame_vs_bare"] = frames.Median() / bare.times.Median();
    state.counters["hitch"] = frames.Percentile(99) / frames.Median();
    state.counters["draw_calls"] = mostDrawCalls;
    Check(state, {game.Fault(), tour.Fault(), alwaysDrawn ? "" : "A frame did not show the level."});
}

/// The median frame of the tour without drawing, in milliseconds, with `factor` times the population.
double SimulateTour(benchmark::State& state, Yardstick& bare, int factor) {
    Game game;
    game.Enter(game::scenes::kDayLevel);
    WaitUntilBusy(game);
    const Population usual = Population::Of(game.GetWorld());
    Multiply(game.GetWorld(), factor);

    Tour tour{game.GetWorld()};
    Timings frames;
    for (int frame = 0; frame < Tour::kFrames; ++frame) {
        bare.Measure();
        tour.Steer();
        frames.Measure([&] { game.Step(); });
    }
    const bool grown = Population::Of(game.GetWorld()).IsAbout(factor, usual);
    Check(state, {game.Fault(), tour.Fault(), grown ? "" : "The population is not what it should be."});
    return frames.Median();
}

void LevelSimulation(benchmark::State& state) {
    Yardstick bare;
    for ([[maybe_unused]] const auto turn : state) {
        const double usual = SimulateTour(state, bare, 1);
        state.SetIterationTime(usual / 1000);
        state.counters["simulation_vs_bare"] = usual / bare.times.Median();
        state.counters["growth_10x"] = SimulateTour(state, bare, kGrowth) / usual;
    }
}

/// From the menu of a game that has just started, and so from the files, until the level has been drawn.
void LevelLoad(benchmark::State& state) {
    Yardstick bare;
    Timings loads;
    for ([[maybe_unused]] const auto turn : state) {
        Game game;
        for (int frame = 0; frame < kBareFramesPerLoad; ++frame) bare.Measure();
        state.SetIterationTime(loads.Measure([&] { game.Enter(game::scenes::kDayLevel); }));
        WaitUntilBusy(game);
        Check(state, {game.Fault()});
    }
    state.counters["load_vs_bare"] = loads.Median() / bare.times.Median();
}

BENCHMARK(LevelFrame)->Iterations(Tour::kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LevelSimulation)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LevelLoad)->Iterations(kLoads)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
