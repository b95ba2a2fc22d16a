#pragma once

#include "engine/platform/Window.h"

namespace test {

/// A context to draw into. Make it a fixture's first base class, so that it outlives the world.
struct HiddenWindow {
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    engine::Window window{{.title = "Test", .size = {kWidth, kHeight}, .offscreen = true}};
};

}  // namespace test
