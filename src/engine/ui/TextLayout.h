#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Box.h"

namespace engine {

class Font;
struct Glyph;

/// Text set in lines. Positions are from the bottom left corner of the room it was given.
struct TextLayout {
    struct Style {
        float size = 0;
        Vec2 room{0};  ///< Zero on an axis for no limit.
        Vec2 alignment{0.5f};
        bool wrap = false;
        float margin = 0;  ///< Kept clear all round for the outline, as a fraction of the size.

        bool operator==(const Style&) const = default;
    };

    struct Letter {
        const Glyph* glyph;
        Vec2 pen;  ///< On the baseline.
    };

    std::vector<Letter> letters;
    float size = 0;  ///< The style's size, or less when that did not fit.
    int lineCount = 0;
    Box bounds;   ///< From the last baseline to the top of the first line's capitals.
    Vec2 end{0};  ///< The pen after the last letter.

    void Set(const Font& font, std::string_view utf8, const Style& style);
};

}  // namespace engine
