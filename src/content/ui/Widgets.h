#pragma once

#include <string>
#include <string_view>

#include "content/ui/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

/// The game's look as small pieces. Sprites go by their name below images/, such as "icons/coin".
namespace content {

/// Where a widget goes: its centre lies `offset` (y up) from the point `anchor` of its parent.
struct Spot {
    Vec2 offset{0};
    Vec2 size{0};
    Vec2 anchor = anchor::kCentre;
};

SceneObject& AddCanvas(SceneObject& parent, std::string name, int sortOrder);

/// An invisible rectangle that holds other widgets.
SceneObject& AddBox(SceneObject& parent, std::string name, const Spot& spot);
/// The same, stretched over its parent.
SceneObject& AddStretch(SceneObject& parent, std::string name, Insets insets = {});

/// A sprite stretched or nine-sliced over the spot.
Image& AddImage(SceneObject& parent, std::string_view sprite, const Spot& spot, Color tint = kWhite);
/// A sprite that keeps its shape within the spot.
Image& AddIcon(SceneObject& parent, std::string_view sprite, const Spot& spot);

/// Outlined text, for anywhere.
Text& AddLabel(SceneObject& parent, std::string text, float size, const Spot& spot, Color fill = kWhite);
/// Plain ink text that wraps, for cream panels.
Text& AddParagraph(SceneObject& parent, std::string text, float size, const Spot& spot);

/// A rectangular button with a caption, an icon or both. `GetInChildren<Text>()` is the caption.
Button& AddButton(SceneObject& parent, std::string name, Hue hue, std::string_view icon, std::string caption,
                  const Spot& spot);
/// A round button with an icon.
Button& AddRoundButton(SceneObject& parent, std::string name, Hue hue, std::string_view icon,
                       const Spot& spot);

/// Recolours a rectangular button.
void SetHue(Button& button, Hue hue);

/// A framed bar. Returns its fill.
Image& AddBar(SceneObject& parent, std::string name, Color fill, const Spot& spot);
/// A dark plate with a coin. Returns the text of the amount, a child of the plate.
Text& AddCoinCounter(SceneObject& parent, std::string name, const Spot& spot);

/// A title on a purple ribbon, which is drawn to be 72 units high.
void AddRibbon(SceneObject& parent, std::string title, const Spot& spot);
/// A cream card whose title ribbon takes its top 50 units.
SceneObject& AddTitledPanel(SceneObject& parent, std::string name, std::string title, const Spot& spot);

struct Dialog {
    /// Dims the screen, blocks what lies beneath and keeps the keys from the game. Show and hide this.
    SceneObject& root;
    SceneObject& panel;  ///< The cream card; its title ribbon takes the top 50 units.
};

/// A hidden dialog. It sits a little below the middle, so that one up to 580 high clears the banner.
Dialog AddDialog(SceneObject& parent, std::string name, std::string title, Vec2 size);
/// A red cross on the dialog's corner, also pressed by Escape.
Button& AddCloseButton(const Dialog& dialog, std::string name);
/// Keeps two tweens under these ids: one pops the dialog in, the other pops it out and hides it.
void KeepPopTweens(const Dialog& dialog, std::string openId, std::string closeId);

/// Makes a widget swell to `scale` over `seconds` and back, for ever.
void Breathe(SceneObject& widget, float scale, float seconds);

/// A canvas in the world, `size` metres large, that turns to the camera and is gone at `fadeEnd` metres.
/// It also fades between the camera and the player, where it would loom.
SceneObject& AddBillboard(SceneObject& parent, std::string name, Vec3 position, Vec2 size, float fadeEnd);
/// Text that fills the board of `size` metres behind a sign's marker, and fades out close to the camera.
Text& AddSignText(SceneObject& marker, std::string text, Vec2 size, Color fill = kWhite);

}  // namespace content
