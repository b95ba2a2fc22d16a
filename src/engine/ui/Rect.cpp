/*
 * Resolves anchors, insets and size against a parent's box: stretched over a parent 100 wide with
 * insets of 4, it is 92 wide.
 */
#include "engine/ui/Rect.h"

namespace engine {

Box Rect::Within(const Box& parent) const {
    const Box span = Span(parent);
    // A negative total collapses to zero at the pivot instead of turning the box inside out.
    const Vec2 fullSize = glm::max(span.Size() + size, 0.0f);
    const Vec2 corner = span.At(pivot) - fullSize * pivot;
    return {corner, corner + fullSize};
}

Box Rect::Span(const Box& parent) const {
    return {parent.At(anchorMin) + Vec2{insets.left, insets.bottom},
            parent.At(anchorMax) - Vec2{insets.right, insets.top}};
}

}  // namespace engine
