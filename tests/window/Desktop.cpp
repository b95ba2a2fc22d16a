#include "window/Desktop.h"

#include <fmt/core.h>

#include <iterator>
#include <sstream>
#include <stdexcept>

namespace test {

Desktop::Desktop(int width, int height)
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", width, height), "-fbdir",
              folder.Path(), "-nolisten", "tcp", "-noreset", "-nocursor"}) {
    // Once ready, the server prints the free display number that it took, on a line of its own.
    const bool ready = Eventually([&] {
        std::istringstream lines{server.Output()};
        for (std::string line; std::getline(lines, line) && !lines.eof();) {
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
                display = ":" + line;
        }
        return !display.empty();
    });
    if (!ready) throw std::runtime_error("Xvfb did not start: " + server.Output());
}

Process Desktop::Start(const std::vector<std::string>& command) const {
    return Process{command,
                   {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "LP_NUM_THREADS=2",
                    "LC_ALL=C.UTF-8", "XMODIFIERS"}};
}

void Desktop::Send(const std::string& commands) const {
    std::istringstream words{"xdotool " + commands};
    Run({std::istream_iterator<std::string>{words}, {}});
}

void Desktop::Click(int x, int y) const {
    Send(fmt::format("mousemove {} {} click 1", x, y));
}

void Desktop::Type(const std::string& text) const {
    Run({"xdotool", "type", "--", text});
}

void Desktop::Run(const std::vector<std::string>& command) const {
    Process tool = Start(command);
    if (tool.ExitStatus() != 0) throw std::runtime_error(command.front() + " failed: " + tool.Output());
}

/// The server keeps its screen in an X window dump: a header of big-endian words, and last the rows of
/// blue, green, red and a spare byte.
engine::Bitmap Desktop::Screenshot() const {
    const std::string dump = ReadFile(folder.Path() + "/Xvfb_screen0");
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(dump.at(at)); };
    const auto word = [&](std::size_t index) { return byte(4 * index + 2) << 8 | byte(4 * index + 3); };
    engine::Bitmap shot = engine::Bitmap::Filled(word(4), word(5), engine::kBlack);
    const char* from = &dump.at(dump.size() - shot.pixels.size());
    for (std::uint8_t *to = shot.pixels.data(), *end = to + shot.pixels.size(); to < end;
         to += 4, from += 4) {
        for (int channel = 0; channel < 3; ++channel)
            to[channel] = static_cast<std::uint8_t>(from[2 - channel]);
    }
    return shot;
}

}  // namespace test
