#pragma once

#include <cstdint>
#include <span>
#include <string>

struct SDL_Window;

namespace engine {

/// A resizable window whose OpenGL ES 3 context is current while it lives. One at a time.
class Window {
public:
    struct Size {
        int width;
        int height;
    };

    static constexpr Size kSmallestSize{320, 180};

    struct Settings {
        std::string title;
        Size size{1280, 720};
        bool offscreen = false;  ///< Shows nothing and needs no display: for tests and benchmarks.
    };

    /// Throws PlatformError when there is no display or no OpenGL ES 3.
    explicit Window(const Settings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Of the picture that is drawn.
    Size SizeInPixels() const;
    /// In the units of mouse positions, which are larger than pixels on a dense display.
    Size SizeInPoints() const;
    /// Pictures a second on the display that shows the window.
    int RefreshRate() const;

    /// `rgba` holds four bytes a pixel, top row first.
    void SetIcon(Size size, std::span<const std::uint8_t> rgba);

    /// Shows what was drawn.
    void Present();

private:
    [[noreturn]] void Fail(const char* problem);
    /// Replaces window and context with hidden ones. Leaves no context when that fails.
    void Open(const Settings& settings, int samples);
    void DestroySurface();
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace engine
