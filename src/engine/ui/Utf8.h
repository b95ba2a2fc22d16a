#pragma once

#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Removes the first character from `text`, which is not empty. A broken sequence loses one byte and reads
/// as kReplacement.
char32_t TakeFirst(std::string_view& text);

/// Well-formed `text` without its last character.
std::string_view WithoutLast(std::string_view text);

/// Whether a character is a control code, which has no picture.
inline bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

}  // namespace engine::utf8
