/*
 * Puts the game's widgets together from smaller ones: a box is a child object with a rect, images
 * and labels are a box with one thing drawn in it, and buttons, counters, panels and dialogs
 * combine those. Most functions return a reference to the piece that a caller is likely to adjust
 * or wire up. Sizes inside a widget follow from its spot, so that a larger button gets a larger
 * icon and caption without further settings.
 */
#include "content/ui/Widgets.h"

#include <fmt/core.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace content {
namespace {

/// How far the face of a button lies above its middle, because of the lip below it.
constexpr float kFaceLift = 4;

void Paint(Button& button, std::string_view shape, Hue hue) {
    // Indexed by the number of the enum value, so the names must keep the order of Hue. The shape
    // "button" with Hue::Yellow gives ui/button_yellow, and ui/button_yellow_pressed for the
    // pressed look.
    constexpr const char* kHueNames[] = {"green", "blue", "yellow", "red", "purple", "grey"};
    const std::string sprite = fmt::format("ui/{}_{}", shape, kHueNames[static_cast<int>(hue)]);
    button.Object().Get<Image>()->sprite = Sprite{sprite};
    button.pressedSprite = Sprite{sprite + "_pressed"};
    button.disabledSprite = Sprite{fmt::format("ui/{}_grey", shape)};
}

Button& AddBlankButton(SceneObject& parent, std::string name, std::string_view shape, Hue hue,
                       const Spot& spot) {
    SceneObject& object = AddBox(parent, std::move(name), spot);
    // Paint looks this image up on the object, so it has to be added first.
    object.Add<Image>();
    auto& button = object.Add<Button>();
    Paint(button, shape, hue);
    return button;
}

Canvas& AddWorldCanvas(SceneObject& object, Vec2 size, float fadeEnd) {
    object.Add<Rect>(anchor::kCentre, size);
    auto& canvas = object.Add<Canvas>(Canvas::Space::World);
    // The fade takes the last quarter of the distance: with an end of 40 m it begins at 30 m.
    canvas.fadeStart = fadeEnd * 0.75f;
    canvas.fadeEnd = fadeEnd;
    return canvas;
}

}  // namespace

SceneObject& AddCanvas(SceneObject& parent, std::string name, int sortOrder) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<Canvas>(Canvas::Space::Screen, sortOrder);
    return object;
}

SceneObject& AddBox(SceneObject& parent, std::string name, const Spot& spot) {
    // The offset becomes the object's local position, while the rect holds only anchor and size.
    // Setting the local position later therefore replaces the offset rather than adding to it.
    SceneObject& object = parent.AddChild(std::move(name), {spot.offset, 0});
    object.Add<Rect>(spot.anchor, spot.size);
    return object;
}

SceneObject& AddStretch(SceneObject& parent, std::string name, Insets insets) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<Rect>(insets);
    return object;
}

Image& AddImage(SceneObject& parent, std::string_view sprite, const Spot& spot, Color tint) {
    return AddBox(parent, std::string{sprite}, spot).Add<Image>(Sprite{sprite}, tint);
}

Image& AddIcon(SceneObject& parent, std::string_view sprite, const Spot& spot) {
    Image& icon = AddImage(parent, sprite, spot);
    icon.fit = Image::Fit::Contain;
    return icon;
}

Text& AddLabel(SceneObject& parent, std::string text, float size, const Spot& spot, Color fill) {
    return AddBox(parent, "Label", spot).Add<Text>(std::move(text), size, fill);
}

Text& AddParagraph(SceneObject& parent, std::string text, float size, const Spot& spot) {
    Text& paragraph = AddLabel(parent, std::move(text), size, spot, kInk);
    paragraph.outline = 0;
    paragraph.wrap = true;
    return paragraph;
}

Button& AddButton(SceneObject& parent, std::string name, Hue hue, std::string_view icon, std::string caption,
                  const Spot& spot) {
    constexpr float kPadding = 14;
    Button& button = AddBlankButton(parent, std::move(name), "button", hue, spot);
    const float iconSize = icon.empty() ? 0 : spot.size.y * 0.62f;
    if (!icon.empty()) {
        // Puts the icon's left edge one padding inside the button. At 240 by 100 the icon is 62
        // wide and x is 14 + (62 - 240) / 2 = -75, so it begins at -106, 14 from the edge at -120.
        // An icon without a caption is centred.
        const float x = caption.empty() ? 0 : kPadding + (iconSize - spot.size.x) / 2;
        AddIcon(button.Object(), icon, {{x, kFaceLift}, Vec2{iconSize}});
    }
    if (!caption.empty()) {
        // The caption gets what the icon and the paddings leave, and moves right by half an icon.
        // In the same button that is 240 - 62 - 35 = 143 units around x = 31, from -40.5 to 102.5,
        // just clear of the icon's end at -44.
        const Vec2 room{spot.size.x - iconSize - 2.5f * kPadding, spot.size.y - 2 * kPadding};
        AddLabel(button.Object(), std::move(caption), spot.size.y * 0.42f, {{iconSize / 2, kFaceLift}, room});
    }
    return button;
}

Button& AddRoundButton(SceneObject& parent, std::string name, Hue hue, std::string_view icon,
                       const Spot& spot) {
    Button& button = AddBlankButton(parent, std::move(name), "round", hue, spot);
    AddIcon(button.Object(), icon, {{0, spot.size.y * 0.04f}, spot.size * 0.6f});
    return button;
}

void SetHue(Button& button, Hue hue) {
    // Meant for rectangular buttons: a round one would be given the rectangle's sprites.
    Paint(button, "button", hue);
}

Image& AddBar(SceneObject& parent, std::string name, Color fill, const Spot& spot) {
    constexpr float kNativeHeight = 28;
    // Border and inset grow with the height, so that the fill stays inside the frame: a bar 42
    // high has a scale of 1.5 and an inset of 6.
    const float scale = spot.size.y / kNativeHeight;
    SceneObject& frame = AddBox(parent, std::move(name), spot);
    frame.Add<Image>(Sprite{"ui/bar_frame"}).borderScale = scale;
    auto& image = AddStretch(frame, "Fill", Insets::All(4 * scale)).Add<Image>(Sprite{"ui/bar_fill"}, fill);
    image.borderScale = scale;
    return image;
}

Text& AddCoinCounter(SceneObject& parent, std::string name, const Spot& spot) {
    const float height = spot.size.y;
    SceneObject& plate = AddBox(parent, std::move(name), spot);
    plate.Add<Image>(Sprite{"ui/plate"});
    AddIcon(plate, "icons/coin", {{height * 0.5f, 0}, Vec2{height * 1.05f}, anchor::kLeft});
    // Shifted right and narrowed to clear the coin. On a plate of 280 by 56 the text has about 204
    // units, starting some 4 to the right of the coin.
    return AddLabel(plate, "0", height * 0.6f, {{height * 0.42f, 0}, {spot.size.x - height * 1.35f, height}},
                    kGold);
}

void AddRibbon(SceneObject& parent, std::string title, const Spot& spot) {
    Image& ribbon = AddImage(parent, "ui/ribbon", spot);
    AddLabel(ribbon.Object(), std::move(title), 36, {{0, 7}, {spot.size.x - 90, 48}});
}

SceneObject& AddTitledPanel(SceneObject& parent, std::string name, std::string title, const Spot& spot) {
    SceneObject& panel = AddBox(parent, std::move(name), spot);
    panel.Add<Image>(Sprite{"ui/panel"});
    // Leaves 60 units on either side of the ribbon but stops at 460: a panel 500 wide gets 380,
    // one 820 wide gets 460.
    AddRibbon(panel, std::move(title), {{0, -8}, {std::min(spot.size.x - 120, 460.0f), 72}, anchor::kTop});
    return panel;
}

Dialog AddDialog(SceneObject& parent, std::string name, std::string title, Vec2 size) {
    SceneObject& root = AddStretch(parent, std::move(name));
    Image& backdrop = root.Add<Image>(Color{Vec3{kInk}, 0.6f});
    backdrop.blocksTouches = backdrop.holdsKeys = true;
    root.SetActive(false);
    // The ribbon and its label are made even for an empty title, so that a caller can fill in the
    // text later.
    return {root, AddTitledPanel(root, "Panel", std::move(title), {{0, -40}, size})};
}

Button& AddCloseButton(const Dialog& dialog, std::string name) {
    Button& button = AddRoundButton(dialog.panel, std::move(name), Hue::Red, "icons/close",
                                    {{-20, -20}, Vec2{kLeastTouch}, anchor::kTopRight});
    button.shortcut = Key::Escape;
    return button;
}

void KeepPopTweens(const Dialog& dialog, std::string openId, std::string closeId) {
    constexpr float kSmall = 0.7f;
    SceneObject& root = dialog.root;
    auto& group = root.Add<CanvasGroup>();

    Tween open = Tween::Sequence();
    // The panel starts at 0.7 of its size and overshoots a little before it settles, while the
    // fade is done about halfway through.
    open.Append(ScaleFromTo(dialog.panel, kSmall, 1, 0.25f).WithEase(Ease::OutBack))
        .Join({group, 0.12f, [&group](float t) { group.alpha = t; }});

    Tween close = Tween::Sequence();
    // Hiding waits for the end, or the closing would not be seen. It leaves the group at alpha 0
    // and the panel small; the opening tween sets both from its own starting values, so a dialog
    // closed this way has to be reopened with it.
    close.Append(ScaleFromTo(dialog.panel, 1, kSmall, 0.15f))
        .Join({group, 0.15f, [&group](float t) { group.alpha = 1 - t; }})
        .OnComplete([&root] { root.SetActive(false); });

    auto& tweens = root.GetWorld().Use<Tweens>();
    tweens.Keep(root, std::move(openId), open.InUnscaledTime());
    tweens.Keep(root, std::move(closeId), close.InUnscaledTime());
}

void Breathe(SceneObject& widget, float scale, float seconds) {
    // The time is for one direction, so a whole breath lasts twice as long.
    Tween breath = ScaleFromTo(widget, 1, scale, seconds).WithEase(Ease::InOutSine);
    widget.GetWorld().Use<Tweens>().Play(widget, breath.WithLoops(Tween::kEndless, LoopType::BackAndForth));
}

SceneObject& AddBillboard(SceneObject& parent, std::string name, Vec3 position, Vec2 size, float fadeEnd) {
    SceneObject& object = parent.AddChild(std::move(name), position);
    AddWorldCanvas(object, size, fadeEnd).nearFade = 8.5f;  // Just short of the player.
    return object;
}

Text& AddSignText(SceneObject& marker, std::string text, Vec2 size, Color fill) {
    SceneObject& board = marker.AddChild("Board");
    // Wider boards are readable from farther off: one 5 m wide is gone at 60 + 40 = 100 m and
    // begins to fade at 75 m.
    Canvas& canvas = AddWorldCanvas(board, size, 60 + 8 * size.x);
    canvas.faceCamera = false;
    // Gone by the time it comes as near the eye as the meshes that fade there, so that a sign's letters
    // beside the camera do not stand over the view after its board has faded.
    canvas.nearFade = 5.5f;
    return board.AddChild("Label").Add<Text>(std::move(text), size.y * 0.7f, fill);
}

}  // namespace content
