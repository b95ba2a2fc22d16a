/*
 * Reads UTF-8 from the front of a view and trims it from the back, so no text is copied.
 */
#include "engine/ui/Utf8.h"

#include <bit>

namespace engine::utf8 {

namespace {

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits give the length: 0xE2 has three, so two bytes follow and 0x3F >> 2
    // keeps its low four bits. A stray continuation byte has one, which gives 0 and is refused.
    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (following < 1 || following > 3 || following > text.size()) return kReplacement;
    char32_t character = lead & (0x3Fu >> following);
    for (const char byte : text.substr(0, following)) {
        if (!IsContinuation(byte)) return kReplacement;
        character = character << 6 | static_cast<char32_t>(byte & 0x3F);
    }

    // Overlong forms are refused: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes must
    // reach.
    constexpr char32_t kLeastOfLength[] = {0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character < 0xE000;
    if (character < kLeastOfLength[following - 1] || character > 0x10FFFF || surrogate) return kReplacement;
    text.remove_prefix(following);
    return character;
}

std::string_view WithoutLast(std::string_view text) {
    while (!text.empty()) {
        const char last = text.back();
        text.remove_suffix(1);
        if (!IsContinuation(last)) break;
    }
    return text;
}

}  // namespace engine::utf8
