#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <optional>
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

/// The length of the UTF-8 character that starts `text`, or 0 when it does not start with one: overlong
/// forms, surrogates and code points past U+10FFFF are not characters.
std::size_t CharacterLength(std::string_view text, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > text.size()) return 0;
    code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kLeast[length] || surrogate || code > 0x10FFFF ? 0 : length;
}

/// How a character that could break the line, or be taken for an escape, is written instead; none for the
/// others. Both ranges of controls count, and the two separators that some viewers take for a line break.
std::optional<std::string> EscapeOf(char32_t code) {
    switch (code) {
        case '\\': return "\\\\";
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: break;
    }
    const auto number = static_cast<unsigned>(code);
    if (code < 0x20 || code == 0x7F) return fmt::format("\\x{:02X}", number);
    if ((code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029)
        return fmt::format("\\u{:04X}", number);
    return std::nullopt;
}

}  // namespace

std::string Quoted(std::string_view text, std::size_t mostBytes) {
    std::string quoted;
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t code = 0;
        const std::size_t length = CharacterLength(text.substr(at), code);
        if (at + std::max<std::size_t>(length, 1) > mostBytes) break;
        if (length == 0) {
            quoted += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[at]));
        } else if (const std::optional<std::string> escape = EscapeOf(code)) {
            quoted += *escape;
        } else {
            quoted += text.substr(at, length);
        }
        at += std::max<std::size_t>(length, 1);
    }
    if (at < text.size()) quoted += fmt::format("... ({} bytes in all)", text.size());
    return quoted;
}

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
