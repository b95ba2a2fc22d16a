#pragma once

#include <string>
#include <string_view>

#include "content/level/Level.h"
#include "content/ui/Widgets.h"

namespace content {

/// The controls under the right thumb. Any two that can show at once have places of their own.
namespace thumb {
inline constexpr Spot kJump{{-88, 92}, {136, 136}, anchor::kBottomRight};
inline constexpr Spot kSprint{{-228, 76}, {104, 104}, anchor::kBottomRight};
inline constexpr Spot kSwing{{-80, 240}, {116, 116}, anchor::kBottomRight};  ///< One hand item at a time.
inline constexpr Spot kSlot{{-220, 212}, {120, 120}, anchor::kBottomRight};  ///< Place, take or steal.
inline constexpr Spot kPickUp{{-358, 164}, {120, 120}, anchor::kBottomRight};
inline constexpr Spot kSell{{-146, 372}, {260, kLeastTouch}, anchor::kBottomRight};
}  // namespace thumb

/// Writes what a round control does across its lower edge.
Text& AddCaption(SceneObject& control, std::string caption);
/// Pins a small key cap to a control's upper left, its middle `at` from the corner (right and up).
void AddKeyHint(SceneObject& control, std::string key, Vec2 at = {12, -12});

/// A round button with a caption.
Button& AddActionButton(SceneObject& parent, std::string name, Hue hue, std::string_view icon,
                        std::string caption, const Spot& spot);

/// The buttons that come up beside a gizmit, a slot or the stall: pick up, place or take, steal, sell.
void AddContextButtons(Level& level, SceneObject& parent);

}  // namespace content
