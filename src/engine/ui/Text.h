#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// Outlined UTF-8 text, with "\n" between lines. It shrinks as far as it must to stay inside its rectangle;
/// a rectangle without a width or a height sets no limit there.
class Text final : public Graphic {
public:
    static constexpr float kWidestOutline = 0.16f;

    float size = 32;       ///< Of the font, in the canvas's units. Capitals are about 0.7 of it high.
    Vec2 alignment{0.5f};  ///< Where in the rectangle it sits, such as `anchor::kLeft`.
    bool wrap = false;     ///< Breaks long lines at spaces before it shrinks.
    float outline = 0.1f;  ///< Width as a fraction of the size; 0 for none.
    Color outlineColor = Rgb(0x2B2350);
    bool showCaret = false;  ///< A bar after the last letter.

    explicit Text(std::string text = {}, float size = 32, Color fill = kWhite)
        : size(size), text(std::move(text)) {
        color = fill;
    }

    const std::string& GetText() const { return text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view value);

    /// The text set in a rectangle of size `room`. It is set again only after a change.
    const TextLayout& LayoutIn(Vec2 room) const;

private:
    std::string text;
    mutable TextLayout layout;
    mutable std::optional<TextLayout::Style> layoutStyle;
};

}  // namespace engine
