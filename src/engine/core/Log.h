#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Text that came from outside, made fit to stand inside one line: line breaks, other control characters and
/// bytes that are not UTF-8 are written as escapes ("\n", "\x1B"), and a backslash as two. What lies beyond
/// `mostBytes` of the text is left out, and a mark after it says how long the whole was.
std::string Quoted(std::string_view text, std::size_t mostBytes = 200);

/// While it lives, lines go to `sink` instead of the standard error stream. Redirects nest.
class Redirect {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Redirect(Sink sink);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    Sink previous;
};

}  // namespace engine::log
