/*
 * Builds the touch controls for picking up, selling, placing or collecting, and stealing, from
 * shared pieces: a caption, a key cap and a round button. AddContextButtons puts them under one
 * parent and hands references to the game manager, the player and a PlayerPrompts component,
 * through which game code reaches them later.
 */
#include "content/level/ActionButtons.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TouchButton.h"
#include "game/level/GameManager.h"
#include "game/level/KeyHint.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerPrompts.h"

namespace content {
namespace {

void AddPickUpButton(game::GameManager& manager, SceneObject& parent) {
    Button& button =
        AddActionButton(parent, "PickUp", Hue::Green, "icons/pick_up", "Pick up", thumb::kPickUp);
    button.clickOnPress = true;
    AddKeyHint(button.Object(), "E");
    manager.buyButton = button.Object();
}

/// The player swaps this button's whole picture, so its faces come with their icons drawn in.
Button& AddInteractButton(game::GameManager& manager, SceneObject& parent) {
    // The manager holds both pictures, so the button can change between them; it starts with the
    // collect one.
    manager.collect = Sprite{"ui/interact_collect"};
    manager.place = Sprite{"ui/interact_place"};
    SceneObject& object = AddBox(parent, "Interact", thumb::kSlot);
    object.Add<Image>(manager.collect);
    AddKeyHint(object, "R");
    auto& button = object.Add<Button>();
    button.clickOnPress = true;
    return button;
}

SceneObject& AddStealKey(SceneObject& parent) {
    SceneObject& key = AddBox(parent, "Steal", thumb::kSlot);
    key.Add<Image>(Sprite{"ui/round_red"});
    // Tied to Key::R, the key that the hint below names, where the other controls here are plain
    // Buttons.
    key.Add<TouchButton>(Key::R).pressedSprite = Sprite{"ui/round_red_pressed"};
    AddIcon(key, "icons/steal", {{0, 5}, thumb::kSlot.size * 0.6f});
    AddCaption(key, "Steal");
    AddKeyHint(key, "R");
    // Starts hidden, because it takes the same place as the interact button and would cover it.
    key.SetActive(false);
    return key;
}

void AddSellButton(game::GameManager& manager, SceneObject& parent) {
    SceneObject& button = AddButton(parent, "Sell", Hue::Yellow, "icons/sell", "Sell", thumb::kSell).Object();
    manager.sellButton = button;
    // Looked up among the children, so the label has to exist by now.
    manager.sellButtonText = button.GetInChildren<Text>();
}

}  // namespace

Text& AddCaption(SceneObject& control, std::string caption) {
    Text& label = AddLabel(control, std::move(caption), 23, {{0, 8}, {124, 30}, anchor::kBottom});
    label.outline = Text::kWidestOutline;
    return label;
}

void AddKeyHint(SceneObject& control, std::string key, Vec2 at) {
    // One character gets a cap 26 wide, longer names grow with their length: "Esc" gives 14 + 8.5
    // * 3 = 39.5. Measured here, before `key` is moved from below.
    const Vec2 size{key.size() > 1 ? 14 + 8.5f * static_cast<float>(key.size()) : 26, 28};
    Image& cap = AddImage(control, "ui/card", {at, size, anchor::kTopLeft});
    cap.borderScale = 0.45f;
    cap.Object().Add<CanvasGroup>();
    cap.Object().Add<game::KeyHint>();
    AddParagraph(cap.Object(), std::move(key), 16, {{0, 2}, size});
}

Button& AddActionButton(SceneObject& parent, std::string name, Hue hue, std::string_view icon,
                        std::string caption, const Spot& spot) {
    Button& button = AddRoundButton(parent, std::move(name), hue, icon, spot);
    AddCaption(button.Object(), std::move(caption));
    return button;
}

void AddContextButtons(Level& level, SceneObject& parent) {
    AddPickUpButton(level.manager, parent);
    AddSellButton(level.manager, parent);
    Button& interact = AddInteractButton(level.manager, parent);
    SceneObject& stealKey = AddStealKey(parent);

    // Sits on the parent, so that switching off the steal key leaves this component running.
    auto& prompts = parent.Add<game::PlayerPrompts>();
    prompts.stealKey = stealKey;
    // Starts empty, since one button serves for both placing and collecting and has no fixed word.
    prompts.interactCaption = AddCaption(interact.Object(), "");
    level.player->interactButton = interact;
    // A child of the steal key, so it shows and hides with it.
    level.player->stealFillBar = AddImage(stealKey, "ui/bar_fill", {{0, 12}, {96, 14}, anchor::kTop}, kGold);
}

}  // namespace content
