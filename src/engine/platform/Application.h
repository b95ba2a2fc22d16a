#pragma once

#include <functional>
#include <string>

#include "engine/platform/Window.h"

namespace engine {

class World;

struct Application {
    Window::Settings window;
    std::string version;
    std::string dataFolder;
    std::string icon;         ///< The name of an image among the assets.
    std::string soundFolder;  ///< The assets that are readied for playing before the first frame.

    /// Opens the stores and the window, hands `boot` a world that provides Assets, Device, WallClock,
    /// SaveStore and PreferenceStore, and runs it until it quits. Throws PlatformError and AssetError.
    void Run(const std::function<void(World&)>& boot) const;
};

/// Runs `program` and gives the process's exit status. What it throws becomes one line of the log.
int ExitStatusOf(const std::function<void()>& program);

}  // namespace engine
