#pragma once

#include "content/ui/Widgets.h"

/// Pieces that the menus share.
namespace content {

/// What is shown of a game mode.
struct ModeLook {
    const char* scene;
    const char* button;  ///< The name of its card's object.
    const char* title;
    const char* blurb;
    const char* picture;
    Color color;
};

extern const ModeLook kDayMode;
extern const ModeLook kFishingMode;

/// A round button in the top left corner of the screen, also pressed by Escape.
Button& AddBackButton(SceneObject& screen, std::string name);

/// A picture of "cards/", with an outline round it.
SceneObject& AddFramedPicture(SceneObject& parent, std::string_view sprite, const Spot& spot);

/// A sunburst that turns slowly.
void AddRays(SceneObject& parent, const Spot& spot, Color tint);

/// Makes an icon tilt by `degrees` and swell, every few seconds.
void Wiggle(SceneObject& icon, float degrees);

/// A hidden loading panel that covers the screen for a moment and goes away again.
SceneObject& AddShortLoadingPanel(SceneObject& root);

}  // namespace content
