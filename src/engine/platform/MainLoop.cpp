/*
 * Each round of the loop hands all waiting events on, checks for a reason to quit, and then either
 * steps and shows one frame or, while minimised, dozes. Window events change the loop's own state
 * and the world's; the rest go to TranslateInput. Two times are carried between rounds: the start
 * of the last frame, which gives the length of a step, and the earliest start of the next, which
 * limits the frame rate.
 */
#include "engine/platform/MainLoop.h"

#include <SDL.h>

#include <thread>

#include "engine/audio/AudioOutput.h"
#include "engine/input/Input.h"
#include "engine/platform/InputTranslation.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kIdleMilliseconds = 100;  ///< How long a signal may go unnoticed while minimised.
/// Refresh rates are reported rounded; without this margin the wait would fight a working vertical sync.
constexpr double kRefreshMargin = 0.997;

Vec2 ToVector(Window::Size size) {
    return {size.width, size.height};
}

}  // namespace

MainLoop::MainLoop(Window& window, World& world)
    : window(window),
      world(world),
      input(world.Use<Input>()),
      renderer(world.Use<Renderer>()),
      audio(world.Use<AudioOutput>()) {
    // The click that brings the window to the front then also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    FitToWindow();
}

void MainLoop::Run(const QuitSignals& signals) {
    // Without this the first step would last as long as the clock has been running.
    lastFrameStart = Clock::now();
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (signals.Received() || world.IsQuitRequested()) break;
        if (minimised) {
            Idle();
        } else {
            RunFrame();
            WaitForDisplay();
        }
    }
    world.Quit();
}

void MainLoop::FitToWindow() {
    const Window::Size size = window.SizeInPixels();
    input.SetScreenSize(ToVector(size));
    renderer.SetViewport(size.width, size.height);
}

void MainLoop::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return world.RequestQuit();
    if (event.type == SDL_WINDOWEVENT) return Handle(event.window);
    TranslateInput(event, ToVector(window.SizeInPoints()), input);
}

void MainLoop::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FitToWindow();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return world.SetWindowFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return world.SetWindowFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised = false; break;
        default: return;
    }
    // Only the cases that change `minimised` get here; the others have returned.
    world.SetInBackground(minimised);
}

void MainLoop::RunFrame() {
    const Clock::time_point now = Clock::now();
    // The exchange stores this frame's start and yields the previous one, so no time is lost or
    // counted twice between steps.
    world.Step(std::chrono::duration<float>{now - std::exchange(lastFrameStart, now)}.count());
    window.Present();

    // Text input stays off outside a field, where an input method would swallow the walking keys.
    if (input.WantsText() && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!input.WantsText() && SDL_IsTextInputActive()) SDL_StopTextInput();
}

void MainLoop::WaitForDisplay() {
    // At 60 pictures a second this is 0.997 / 60, about 16.62 ms instead of 16.67, so vertical
    // sync, where it works, sets the pace.
    const std::chrono::duration<double> period{kRefreshMargin / window.RefreshRate()};
    // A late frame moves the schedule to the present, so the loop does not rush through frames to
    // catch up. The first frame takes this path too, as `nextFrameStart` begins at zero.
    nextFrameStart = std::max(nextFrameStart + std::chrono::round<Clock::duration>(period), Clock::now());
    std::this_thread::sleep_until(nextFrameStart);
}

void MainLoop::Idle() {
    audio.FollowScene();
    // Given null, SDL leaves the event in the queue, where Run's next round finds it.
    SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
    // Keeps the time spent minimised out of the first step after the window returns.
    lastFrameStart = Clock::now();
}

}  // namespace engine
