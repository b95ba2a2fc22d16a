/*
 * Builds what lies over the play and hands GameManager the parts it has to change later. AddHud
 * fills the HUD canvas with the corner buttons, the hand items and the reward countdown, then puts
 * the money and notice texts on a canvas of their own. The functions here make, place and hide
 * things; clicks go to GameManager's handlers, and the objects stored in its fields let it show
 * them again.
 */
#include "content/level/Hud.h"

#include "content/level/ActionButtons.h"
#include "content/level/HandItemBar.h"
#include "game/level/GameManager.h"

namespace content {
namespace {

using game::GameManager;

constexpr Vec2 kCornerButton{kLeastTouch, kLeastTouch};

/// Binds a button, and hides it until the player is enabled.
SceneObject& Bind(Button& button, GameManager& manager, void (GameManager::*handler)()) {
    button.onClick.Add(manager, handler);
    // Starts inactive, so the manager must activate the object returned here before the button can
    // be used.
    button.Object().SetActive(false);
    return button.Object();
}

void AddCorners(SceneObject& hud, GameManager& manager) {
    manager.playerMoneyText = AddCoinCounter(hud, "Coins", {{156, -46}, {280, 60}, anchor::kTopLeft});
    // The text's parent is kept as well, so that the whole counter can be switched and not just
    // its figure.
    manager.coinsBar = manager.playerMoneyText->Object().Parent();
    manager.coinsBar->SetActive(false);

    Button& shop = AddActionButton(hud, "OpenShop", Hue::Yellow, "icons/shop", "Shop",
                                   {{kMargin + 50, -136}, kCornerButton, anchor::kTopLeft});
    manager.shopbuttoningameplay = Bind(shop, manager, &GameManager::ActiveGameShop);

    manager.backhomeBUtton = Bind(AddToBaseButton(hud), manager, &GameManager::OnSnapToHome);

    // Offsets count from the anchor, so a button at the top right needs a negative x to stay on
    // the screen, where those at the top left take a positive one.
    Button& pause = AddRoundButton(hud, "Pause", Hue::Blue, "icons/pause",
                                   {{-kMargin - 50, -kMargin - 50}, kCornerButton, anchor::kTopRight});
    pause.shortcut = Key::Escape;
    AddKeyHint(pause.Object(), "Esc");
    manager.pauseButton = Bind(pause, manager, &GameManager::PauseButtonClicked);
}

/// They lie above the panels, whose purchases they answer.
void AddMessages(Level& level) {
    GameManager& manager = level.manager;
    SceneObject& canvas = AddCanvas(level.root, "Messages", order::kNotices);

    Text& popUp = AddLabel(canvas, "", 40, {{262, -108}, {260, 52}, anchor::kTopLeft});
    popUp.alignment = anchor::kLeft;
    popUp.outline = Text::kWidestOutline;
    manager.moneyDeductText = popUp;
    manager.gainColor = Rgb(0x7DFF6B);
    manager.spendColor = kRed;

    SceneObject& notice = AddBox(canvas, "Notice", {{0, -180}, {560, 68}, anchor::kTop});
    notice.Add<Image>(Sprite{"ui/notice"});
    // Shares its object with the image, so switching that object shows or hides text and plate
    // together.
    manager.allBasesFullText = notice.Add<Text>("", 32.0f);
}

void AddRewardCountdown(SceneObject& hud, GameManager& manager) {
    SceneObject& plate = AddBox(hud, "RewardCountdown", {{0, 180}, {380, 108}, anchor::kBottom});
    plate.Add<Image>(Sprite{"ui/notice"});
    AddIcon(plate, "icons/video", {{60, 2}, {72, 72}, anchor::kLeft});
    manager.rewardLoadingText = AddLabel(plate, "", 38, {{42, 18}, {250, 48}}, kGold);
    AddLabel(plate, "Step away to cancel", 22, {{42, -20}, {250, 30}});
    // Icon and labels are children of the plate, so they are hidden with it and come back with it.
    plate.SetActive(false);
    manager.rewardLoadingPanel = plate;
}

}  // namespace

// Leaves the click unbound: the caller decides what it does, as AddCorners does through Bind.
Button& AddToBaseButton(SceneObject& parent) {
    return AddActionButton(parent, "BackToBase", Hue::Blue, "icons/base", "To base",
                           {{kMargin + 50, -256}, kCornerButton, anchor::kTopLeft});
}

void AddHud(Level& level) {
    AddCorners(level.hud, level.manager);
    AddHandItemBar(level);
    AddRewardCountdown(level.hud, level.manager);
    AddMessages(level);
}

}  // namespace content
