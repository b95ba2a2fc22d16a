/*
 * Starts SDL's video, opens a hidden window with an OpenGL ES context and shows it once the best
 * settings are known. The window may be created up to three times: plain, then with multisampling
 * if there is a GPU, then plain again if that failed. Every way out, by the destructor or by Fail,
 * goes through Close.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include <string_view>
#include <utility>

#include "engine/platform/MutedErrorStream.h"
#include "engine/platform/PlatformError.h"
#include "engine/render/gl/Driver.h"

namespace engine {

namespace {

constexpr int kEdgeSamples = 4;
constexpr int kUsualRefreshRate = 60;

/// Left to choose, SDL settles for a driver that shows nothing, and the game would run unseen.
bool StartVideo(bool offscreen) {
    // Leaves SIGINT and SIGTERM to the program's own handlers instead of having SDL turn them into
    // quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Drops the override that an earlier offscreen window may have set, which the weaker hint
    // below could not replace.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        // SDL tries the drivers in this order. At this normal priority, a driver named in the
        // environment still wins.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
    }
    // Lives until the return value has been worked out, so it covers the whole start of the video
    // system.
    const MutedErrorStream muted;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// A software rasteriser takes and frees megabytes for every frame. Handing them back to the system
/// each time can double the time that the frame takes.
void KeepFreedMemory() {
    // 24 MiB. Smaller blocks then come from the heap rather than from mappings of their own, and
    // the heap keeps up to 48 MiB free at its top before it shrinks.
    constexpr int kBytes = 24 << 20;
    mallopt(M_MMAP_THRESHOLD, kBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * kBytes);
}

}  // namespace

Window::Window(const Settings& settings) {
    if (!StartVideo(settings.offscreen)) Fail("There is no display to open the window on");

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before Open.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Open(settings, 0);
    // Smooth edges cost a GPU next to nothing, but only a context can tell whether there is one.
    if (context && !settings.offscreen && gl::HasGpu()) {
        Open(settings, kEdgeSamples);
        if (!context) Open(settings, 0);
    }
    if (!context) Fail("The graphics driver does not offer OpenGL ES 3");
    if (!gl::HasGpu()) KeepFreedMemory();
    // Only now, so that the player does not see windows being replaced.
    SDL_ShowWindow(window);

    if (settings.offscreen) return;
    SDL_SetWindowMinimumSize(window, kSmallestSize.width, kSmallestSize.height);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    Close();
}

void Window::Fail(const char* problem) {
    // The message is put together first because Close calls SDL again, which may change its error
    // text. Close is needed here since a constructor that throws gets no destructor call.
    const std::string line = fmt::format("{} ({}).", problem, SDL_GetError());
    Close();
    throw PlatformError(line);
}

void Window::Open(const Settings& settings, int samples) {
    DestroySurface();
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window = SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.width,
        settings.size.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window) context = SDL_GL_CreateContext(window);
}

// The context goes before the window it belongs to. Both pointers become null, so a second call
// does nothing.
void Window::DestroySurface() {
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
}

void Window::Close() {
    DestroySurface();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Zero asks for all subsystems: SDL as a whole ends only when no other part, such as audio,
    // still runs.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

Window::Size Window::SizeInPixels() const {
    Size size{};
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

Window::Size Window::SizeInPoints() const {
    Size size{};
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // A failed query leaves the mode at zero, as does an unknown rate. The result is thus above
    // zero, and MainLoop can divide by it.
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void Window::SetIcon(Size size, std::span<const std::uint8_t> rgba) {
    // The surface borrows `rgba` without copying it, and is freed before this call returns. A row
    // of 32 pixels takes 32 * 4 = 128 bytes.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), size.width, size.height,
                                           32, size.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

}  // namespace engine
