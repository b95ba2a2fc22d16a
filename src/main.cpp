/*
 * Reads the command line, checks the window size and runs the game with the result. Play lets its
 * errors out as exceptions, and main turns the outcome into the exit status of the process.
 */
#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <cstdio>

#include "content/Boot.h"
#include "engine/platform/Application.h"
#include "engine/platform/Folders.h"

namespace {

engine::Window::Size ParseSize(const std::string& text) {
    constexpr engine::Window::Size kSmallest = engine::Window::kSmallestSize;
    constexpr int kLongestSide = 8192;
    engine::Window::Size size{};
    char surplus = 0;
    // The third field catches whatever follows the height: "1280x720" fills two fields and passes,
    // "1280x720p" fills three and is refused. Five characters a number keep the values far from
    // overflowing an int, and "123456x720" fails because a 6 stands where the x should be.
    const bool understood = std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &surplus) == 2;
    if (!understood || size.width < kSmallest.width || size.height < kSmallest.height ||
        std::max(size.width, size.height) > kLongestSide) {
        throw std::invalid_argument(
            fmt::format("--size must be WIDTHxHEIGHT, from {0}x{1} to {2}x{2}, not '{3}'.", kSmallest.width,
                        kSmallest.height, kLongestSide, text));
    }
    return size;
}

void Play(int argc, char** argv) {
    std::string dataFolder;
    std::string size = "1280x720";
    CLI::App options{"Gizmits: carry creatures home, guard them from your rivals, and grow rich.", "gizmits"};
    options
        .add_option("--data-dir", dataFolder,
                    "Where the saved game is kept (default: ~/.local/share/gizmits)")
        ->type_name("DIR");
    // The description is put together before parsing can overwrite the size, so it names the
    // default.
    options.add_option("--size", size, "Size of the window (default: " + size + ")")->type_name("WxH");
    try {
        options.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Asking for help ends the run before a window is made. Other parsing errors go on to
        // main.
        return fmt::print("{}", options.help());
    }

    const engine::Application game{
        .window = {.title = "Gizmits", .size = ParseSize(size)},
        .version = GIZMITS_VERSION,
        .dataFolder = dataFolder.empty() ? engine::UserDataFolder("gizmits") : dataFolder,
        .icon = "images/window_icon.png",
        .soundFolder = "sounds",
    };
    game.Run([&](engine::World& world) { content::Boot(world, game.dataFolder); });
}

}  // namespace

int main(int argc, char** argv) {
    return engine::ExitStatusOf([&] { Play(argc, argv); });
}
