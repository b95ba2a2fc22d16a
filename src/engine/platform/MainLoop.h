#pragma once

#include <chrono>

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {

class AudioOutput;
class Input;
class QuitSignals;
class Renderer;
class Window;
class World;

/// Runs a world in a window: feeds it input and news of the application, and shows and sounds its frames.
class MainLoop {
public:
    /// Attaches the renderer and the sound output. `window` must outlive `world`.
    MainLoop(Window& window, World& world);

    /// Until the window is closed, a signal arrives or the game asks to quit; then quits the world.
    void Run(const QuitSignals& signals);

private:
    using Clock = std::chrono::steady_clock;

    void FitToWindow();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void RunFrame();
    void WaitForDisplay();
    void Idle();

    Window& window;
    World& world;
    Input& input;
    Renderer& renderer;
    AudioOutput& audio;
    bool minimised = false;
    Clock::time_point lastFrameStart;
    Clock::time_point nextFrameStart;
};

}  // namespace engine
