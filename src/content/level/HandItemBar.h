#pragma once

#include <string>
#include <string_view>

#include "content/level/Level.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace content {

struct HandItemToggle {
    Button& button;
    SceneObject& glow;  ///< Hidden; to be shown while the item is held.
    Image& icon;
};

/// The row of toggles for the bat, the slap hand and the special weapon, and their swing buttons.
/// They are hidden while the player is down or held in place.
void AddHandItemBar(Level& level);

/// One more toggle at the end of that row, on the next digit key. The row stays centred.
HandItemToggle AddHandItemToggle(Level& level, std::string name, std::string_view icon);

/// A hidden button on the key F, in the place that the held item's action takes. `parent` fills
/// the screen, as `level.hud` does.
Button& AddSwingButton(SceneObject& parent, std::string name, std::string_view icon, std::string caption);

}  // namespace content
