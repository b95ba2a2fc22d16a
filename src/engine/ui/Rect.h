#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Box.h"

namespace engine {

/// Points of a rectangle, as fractions of its size from the bottom left corner.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Places its object within the parent's rectangle, in the canvas's units, y up. The object's local
/// position is the pivot's offset from the anchor, and its local scale and rotation act about the pivot,
/// so transform tweens animate it. An object without a Rect fills its parent.
///
///     hud.AddChild("Pause", {-60, -60, 0}).Add<Rect>(anchor::kTopRight, Vec2{80, 80});
///     frame.AddChild("Fill").Add<Rect>(Insets::All(4));
class Rect final : public Component {
public:
    /// The part of the parent that the rectangle follows: a point where they agree, else a span.
    Vec2 anchorMin = anchor::kBottomLeft;
    Vec2 anchorMax = anchor::kTopRight;
    Vec2 pivot = anchor::kCentre;
    Vec2 size{0};   ///< Added to the span between the anchors.
    Insets insets;  ///< Taken from that span.

    /// Stretches over the parent.
    explicit Rect(Insets insets = {}) : insets(insets) {}
    /// A fixed size at a point of the parent.
    Rect(Vec2 point, Vec2 size, Vec2 pivot = anchor::kCentre)
        : anchorMin(point), anchorMax(point), pivot(pivot), size(size) {}

    /// Where it lies within `parent` before the object's transform moves it.
    Box Within(const Box& parent) const;
    Vec2 PivotWithin(const Box& parent) const { return Span(parent).At(pivot); }

private:
    Box Span(const Box& parent) const;
};

}  // namespace engine
