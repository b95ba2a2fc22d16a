/*
 * Builds the row of toggles for what the player can hold, and a larger swing button for each kind
 * of item. A toggle or swing calls the GameManager, which in turn is given the glows, buttons and
 * weapon picture to update. The row grows by one cell with each call of AddHandItemToggle, so
 * other code, such as the fishing controls, can add to it once AddHandItemBar has made it.
 */
#include "content/level/HandItemBar.h"

#include <fmt/core.h>

#include "content/level/ActionButtons.h"
#include "content/level/Player.h"
#include "content/templates/CharacterRig.h"
#include "game/level/GameManager.h"

namespace content {
namespace {

using game::GameManager;

constexpr const char* kRowName = "HandItems";
constexpr float kToggleSize = kLeastTouch;
constexpr float kToggleSpacing = kToggleSize + 14;

SceneObject& AddBoundSwing(GameManager& manager, SceneObject& group, std::string name, std::string_view icon,
                           std::string caption, void (GameManager::*swing)()) {
    Button& button = AddSwingButton(group, std::move(name), icon, std::move(caption));
    button.onClick.Add(manager, swing);
    return button.Object();
}

}  // namespace

HandItemToggle AddHandItemToggle(Level& level, std::string name, std::string_view icon) {
    SceneObject& row = *level.hud.Find(kRowName);
    // Counted before the new cell is added, so the first toggle gets 0. This number sets both the
    // key and its hint.
    const int index = row.ChildCount();
    // Widens the row by one step and centers the new cell in the added part. For a step s, the
    // first cell lies at s / 2 and the second at 3s / 2 from the left edge. Earlier cells hold
    // their place against that edge, while the row as a whole stays centered on the screen.
    const float rowWidth = row.Get<Rect>()->size.x += kToggleSpacing;
    SceneObject& cell = AddBox(row, "Cell", {{rowWidth - kToggleSpacing / 2, 0}, {}, anchor::kLeft});

    SceneObject& object = AddBox(cell, std::move(name), {{}, Vec2{kToggleSize}});
    object.Add<Image>(Sprite{"ui/plate"});
    SceneObject& glow = AddImage(object, "ui/card", {{}, Vec2{kToggleSize}}, kGold).Object();
    AddImage(glow, "ui/glow_frame", {{}, Vec2{kToggleSize + 22}}, kGold);
    glow.SetActive(false);
    Image& picture = AddIcon(object, icon, {{}, Vec2{kToggleSize - 10}});
    // Above the row, clear of the item it names.
    AddKeyHint(object, std::to_string(index + 1), {14, 17});

    auto& button = object.Add<Button>();
    // Index 0 gives Digit1, index 2 Digit3. This relies on the digit keys having consecutive
    // values, and on the row holding at most nine toggles.
    button.shortcut = static_cast<Key>(static_cast<int>(Key::Digit1) + index);
    return {button, glow, picture};
}

Button& AddSwingButton(SceneObject& parent, std::string name, std::string_view icon, std::string caption) {
    Button& button =
        AddActionButton(parent, std::move(name), Hue::Purple, icon, std::move(caption), thumb::kSwing);
    button.clickOnPress = true;
    // The swing buttons all take this key, which works out as long as just one of them is shown at
    // a time; hence they start hidden.
    button.shortcut = Key::F;
    AddKeyHint(button.Object(), "F");
    button.Object().SetActive(false);
    return button;
}

void AddHandItemBar(Level& level) {
    GameManager& manager = level.manager;
    SceneObject& group = AddStretch(level.hud, "Hands");
    HideWhileImmobile(level, group);
    SceneObject& row =
        AddBox(group, kRowName, {{0, kMargin + kToggleSize / 2}, {0, kToggleSize}, anchor::kBottom});
    row.SetActive(false);
    manager.PlayerWeaponHolder = row;

    const HandItemToggle bat = AddHandItemToggle(level, "BatToggle", "portraits/bat");
    bat.button.onClick.Add(manager, &GameManager::ToggleBaseBall);
    manager.baseballglow = bat.glow;
    manager.baseBallBatButton =
        AddBoundSwing(manager, group, "SwingBat", "icons/swing", "Swing", &GameManager::TriggerBaseBall);

    const HandItemToggle slap = AddHandItemToggle(level, "SlapToggle", "portraits/slap_hand");
    slap.button.onClick.Add(manager, &GameManager::ToggleSlapHand);
    manager.slaphandglow = slap.glow;
    manager.slapHandButton =
        AddBoundSwing(manager, group, "SwingSlap", "icons/slap", "Slap", &GameManager::TriggerSlapHand);

    const HandItemToggle weapon = AddHandItemToggle(level, "WeaponToggle", "");
    weapon.button.onClick.Add(manager, &GameManager::ToggleSpecialWeapon);
    manager.specialweaponglow = weapon.glow;
    manager.specialweaponbutton = AddBoundSwing(manager, group, "SwingWeapon", "icons/gear", "Whack",
                                                &GameManager::TriggerspecialWeapon);
    // The picture of this toggle varies with the weapon, so the manager gets the image along with
    // the sprites. Weapon ids start at 1, which puts weapon 1 at index 0.
    manager.weaponImage = weapon.icon;
    for (int id = 1; id <= kSpecialWeaponCount; ++id) {
        manager.weaponSprites.emplace_back(fmt::format("portraits/weapon_{}", id));
    }
}

}  // namespace content
