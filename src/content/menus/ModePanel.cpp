/*
 * Builds the panel on which a game mode is picked: two cards that start a mode and one that only
 * shows a timer. Each card is added to a common row, whose number of children decides where the
 * next one goes. Taps on the playable cards go to the menu script with the scene's name, and the
 * back button swaps this panel for the menu's first one.
 */
#include "content/menus/ModePanel.h"

#include "content/menus/MenuWidgets.h"
#include "game/effects/LevelButtonsAnimator.h"
#include "game/menus/FakeRandomTimer.h"
#include "game/menus/MainMenuScript.h"
#include "game/sound/AudioManager.h"

namespace content {

namespace {

constexpr Vec2 kCardSize{330, 440};  ///< The row's animator leaves the cards a tenth larger.
// A card of 330 grows to 363, which leaves a gap of 37.
constexpr float kCardSpacing = 400;

/// A card with a picture and a title. Its lower third is free.
SceneObject& AddCard(SceneObject& row, std::string name, const char* title, const char* picture,
                     Color color) {
    // Counted before the card is added, so three cards land at -400, 0 and 400. The row must hold
    // nothing but cards, and a fourth would put it off centre.
    const float x = static_cast<float>(row.ChildCount() - 1) * kCardSpacing;
    SceneObject& card = AddBox(row, std::move(name), {{x, 0}, kCardSize});
    card.Add<Image>(Sprite{"ui/card"}, color);
    AddLabel(card, title, 38, {{0, 181}, {290, 50}});
    AddFramedPicture(card, picture, {{0, 45}, {298, 214}});
    return card;
}

void AddModeCard(SceneObject& row, const ModeLook& mode, game::MainMenuScript& menu) {
    SceneObject& card = AddCard(row, mode.button, mode.title, mode.picture, mode.color);
    Text& blurb = AddLabel(card, mode.blurb, 21, {{0, -94}, {296, 54}});
    blurb.wrap = true;
    blurb.outline = Text::kWidestOutline;

    // Only a picture of a button: the whole card takes the tap.
    SceneObject& play = AddImage(card, "ui/button_green", {{0, -162}, {220, 68}}).Object();
    AddIcon(play, "icons/play", {{-58, 4}, {40, 40}});
    AddLabel(play, "Play", 32, {{20, 4}, {120, 44}});
    // The scene's name is captured by itself, so the handler does not hold on to `mode`.
    card.Add<Button>().onClick.Add(menu, [&menu, scene = mode.scene] { menu.ModeButtoclicked(scene); });
}

void AddComingSoonCard(SceneObject& row) {
    SceneObject& card = AddCard(row, "ComingSoon", "Mystery Mode", "cards/mode_soon", kPurple);
    SceneObject& plate = AddImage(card, "ui/plate", {{0, -136}, {298, 116}}).Object();
    AddIcon(plate, "icons/lock", {{42, 0}, {56, 56}, anchor::kLeft});
    // The label starts empty for the timer to fill. With no Button, this card takes no tap.
    card.Add<game::FakeRandomTimer>().timerText = AddLabel(plate, "", 30, {{32, 0}, {208, 96}}, kGold);
}

}  // namespace

SceneObject& AddModePanel(SceneObject& canvas, game::MainMenuScript& menu) {
    SceneObject& panel = AddStretch(canvas, "ModeSelectionPanel");
    panel.Add<Image>(Color{Vec3{kInk}, 0.45f});
    // Hidden before it is filled, so the row's animator has all its settings by the time the panel
    // is first shown.
    panel.SetActive(false);

    AddRibbon(panel, "Choose a mode", {{0, 244}, {460, 72}});

    SceneObject& row = AddBox(panel, "Cards", {{0, -56}, {3 * kCardSpacing, kCardSize.y}});
    AddModeCard(row, kDayMode, menu);
    AddModeCard(row, kFishingMode, menu);
    AddComingSoonCard(row);

    auto& animator = row.Add<game::LevelButtonsAnimator>();
    animator.popDuration = 0.8f;  // Slow enough to outlast the short loading panel.
    animator.popDelay = 0.25f;
    // Places in the row, in the order of the calls above: the two playable cards, without the
    // mystery one.
    animator.selectedIndices = {0, 1};
    animator.loopScale = 1.14f;

    AddBackButton(panel, "BackToMenu").onClick.Add(menu, [&menu, &panel] {
        game::PlayButtonClick();
        panel.SetActive(false);
        menu.ActiveMainMenuPanel(true);
    });
    return panel;
}

}  // namespace content
