#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <utility>

namespace engine::log {
namespace {

Redirect::Sink redirected;

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
        logger.set_pattern("%T.%e %^%l%$: %v");
        return logger;
    }();
    return console;
}

}  // namespace

void Write(Level level, std::string_view line) {
    if (redirected) return redirected(level, line);
    switch (level) {
        case Level::Info: return Console().info(line);
        case Level::Warning: return Console().warn(line);
        case Level::Error: return Console().error(line);
    }
}

Redirect::Redirect(Sink sink) : previous(std::exchange(redirected, std::move(sink))) {}

Redirect::~Redirect() {
    redirected = std::move(previous);
}

}  // namespace engine::log
