#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "window/Process.h"

namespace test {

/// A display of the test's own, without sound or a window manager, on which real programs get real
/// input. Positions are in pixels from the top left corner, as in a screenshot.
class Desktop {
public:
    explicit Desktop(int width = 1280, int height = 720);

    /// A window of the desktop's size fills it exactly.
    Process Start(const std::vector<std::string>& command) const;

    /// Runs xdotool with the words of `commands`, such as "keydown w" or "mousemove 10 20 mousedown 1".
    void Send(const std::string& commands) const;
    void Click(int x, int y) const;
    void Type(const std::string& text) const;

    engine::Bitmap Screenshot() const;

private:
    void Run(const std::vector<std::string>& command) const;

    TempFolder folder;
    Process server;
    std::string display;
};

}  // namespace test
