/*
 * Caches the text's layout: SetText drops the stored style, and LayoutIn compares it with one
 * built from the current fields, so direct changes to those are noticed too.
 */
#include "engine/ui/Text.h"

#include "engine/core/Assets.h"
#include "engine/scene/World.h"
#include "engine/ui/Font.h"

namespace engine {

void Text::SetText(std::string_view value) {
    if (value == text) return;
    text = value;
    layoutStyle.reset();
}

const TextLayout& Text::LayoutIn(Vec2 room) const {
    const TextLayout::Style style{size, room, alignment, wrap, std::clamp(outline, 0.0f, kWidestOutline)};
    if (layoutStyle != style) {
        layout.Set(GetWorld().Service<Assets>().Get<Font>("font"), text, style);
        layoutStyle = style;
    }
    return layout;
}

}  // namespace engine
