#pragma once

#include <string>

#include "content/ui/Widgets.h"

namespace game {
class SelectionScreen;
}

namespace content {

/// What sets one selection screen apart.
struct SelectionLook {
    std::string title;
    std::string portraits;  ///< The items' pictures are "portraits/<portraits>_<id>".
    int itemCount = 0;
    float cameraDistance = 0;  ///< Metres.
};

/// The parts of a selection screen that each scene still has to fill or to bind.
struct SelectionLayout {
    SceneObject& preview;  ///< On the podium.
    SceneObject& canvas;
    SceneObject& card;
    Text& videosLeft;
    Button& previous;
    Button& next;
    Button& select;
    Button& unlockByVideo;
    Button& freeCoins;
};

/// Where the podium is, in units from the middle of the screen.
inline constexpr float kPodiumX = -250;

/// A podium between two arrows, and a card that describes the item on it. Browsing, buying, selecting and
/// going back are bound to `screen`; the two video buttons are not.
SelectionLayout AddSelectionLayout(SceneObject& root, game::SelectionScreen& screen,
                                   const SelectionLook& look);

}  // namespace content
