#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// In ems.
constexpr float kLineSpacing = 1.12f;
constexpr float kLetterSpacing = 0.015f;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.95f;
constexpr float kLeastWrappedShare = 0.1f;  ///< Of the style's size; below it no new breaks are tried.

/// Calls `visit(glyph, pen)` for each character of a line, and returns its width. Both are in ems.
template <class Visit>
float Trace(const Font& font, std::string_view line, Visit visit) {
    float pen = 0;
    while (!line.empty()) {
        const char32_t character = utf8::TakeFirst(line);
        if (utf8::IsControl(character)) continue;
        const Glyph& glyph = font.GlyphOf(character);
        visit(glyph, pen);
        pen += glyph.advance + kLetterSpacing;
    }
    return std::max(pen - kLetterSpacing, 0.0f);
}

float WidthOf(const Font& font, std::string_view line) {
    return Trace(font, line, [](const Glyph&, float) {});
}

/// The length in bytes of the first line: as many words as fit, and at least one.
std::size_t FirstLineLength(const Font& font, std::string_view text, float widest) {
    text = text.substr(0, text.find('\n'));
    if (widest == kUnlimited) return text.size();
    std::size_t length = std::min(text.find(' '), text.size());
    while (length < text.size()) {
        const std::size_t longer = std::min(text.find(' ', length + 1), text.size());
        if (WidthOf(font, text.substr(0, longer)) > widest) break;
        length = longer;
    }
    return length;
}

template <class Visit>
void ForEachLine(const Font& font, std::string_view text, float widest, Visit visit) {
    for (;;) {
        const std::size_t length = FirstLineLength(font, text, widest);
        visit(text.substr(0, length));
        if (length == text.size()) return;
        text.remove_prefix(length + 1);
    }
}

/// How a text is broken into lines, and the largest size at which those fit.
struct Fit {
    float widestLine = kUnlimited;  ///< In ems.
    int lineCount = 0;
    float size = 0;
};

Fit FitAt(const Font& font, std::string_view text, const TextLayout::Style& style, float size) {
    Fit fit{.size = size};
    if (style.wrap && style.room.x > 0) fit.widestLine = style.room.x / size - 2 * style.margin;
    float width = 0;
    ForEachLine(font, text, fit.widestLine, [&](std::string_view line) {
        width = std::max(width, WidthOf(font, line));
        ++fit.lineCount;
    });
    const float height = 1 + static_cast<float>(fit.lineCount - 1) * kLineSpacing;
    if (style.room.x > 0 && width > 0)
        fit.size = std::min(fit.size, style.room.x / (width + 2 * style.margin));
    if (style.room.y > 0) fit.size = std::min(fit.size, style.room.y / height);
    return fit;
}

/// Breaking for a smaller size gives fewer lines, which may then be set larger than the first attempt.
Fit BestFit(const Font& font, std::string_view text, const TextLayout::Style& style) {
    Fit best = FitAt(font, text, style, style.size);
    if (!style.wrap) return best;
    const float least = style.size * kLeastWrappedShare;
    for (float size = style.size * kShrinkStep; size > std::max(best.size, least); size *= kShrinkStep) {
        const Fit fit = FitAt(font, text, style, size);
        if (fit.size > best.size) best = fit;
    }
    return best;
}

}  // namespace

void TextLayout::Set(const Font& font, std::string_view utf8, const Style& style) {
    const Fit fit = BestFit(font, utf8, style);
    size = fit.size;
    lineCount = fit.lineCount;

    // Each line is one em high, with its capitals in the middle.
    const float lowerLines = static_cast<float>(lineCount - 1) * kLineSpacing * size;
    const float capitals = font.CapitalHeight() * size;
    const float bottom = (style.room.y - size - lowerLines) * style.alignment.y + (size - capitals) / 2;
    bounds = {{kUnlimited, bottom}, {-kUnlimited, bottom + lowerLines + capitals}};

    letters.clear();
    const float margin = style.margin * size;
    float baseline = bottom + lowerLines;
    ForEachLine(font, utf8, fit.widestLine, [&](std::string_view line) {
        const float width = WidthOf(font, line) * size;
        const float left = margin + (style.room.x - 2 * margin - width) * style.alignment.x;
        Trace(font, line, [&](const Glyph& glyph, float pen) {
            if (!glyph.field.empty()) letters.push_back({&glyph, {left + pen * size, baseline}});
        });
        end = {left + width, baseline};
        bounds.min.x = std::min(bounds.min.x, left);
        bounds.max.x = std::max(bounds.max.x, end.x);
        baseline -= kLineSpacing * size;
    });
}

}  // namespace engine
