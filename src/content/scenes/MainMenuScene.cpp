/*
 * Builds the main menu: the selected character on the podium, a canvas with the first panel, and
 * the panels that open from it. The menu script sits on the canvas and is added before the panels,
 * since their buttons call it. Each finished panel is then stored in one of its fields, which is
 * how it can switch between them. The daily reward is added on its own, under the root.
 */
#include "content/scenes/MainMenuScene.h"

#include <fmt/core.h>

#include "content/menus/DailyPanel.h"
#include "content/menus/MenuStage.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/ModePanel.h"
#include "content/templates/CharacterRig.h"
#include "content/ui/LoadingPanel.h"
#include "content/ui/SettingsPanel.h"
#include "engine/core/Assets.h"
#include "game/ads/Show_SecondNet_InterstitialAd.h"
#include "game/daily/DailyRewardsLink.h"
#include "game/effects/RelaxingImageFader.h"
#include "game/level/LoadingScreen.h"
#include "game/menus/MainMenuScript.h"
#include "game/save/SaveManager.h"
#include "services/ServiceSettings.h"

namespace content {

namespace {

using Menu = game::MainMenuScript;

constexpr float kCornerButton = kLeastTouch;
// Negative, as it is measured inwards from the top or the right edge.
constexpr float kTopRow = -kMargin - kCornerButton / 2;

void AddTitleAndPlay(SceneObject& panel, Menu& menu) {
    Breathe(AddIcon(panel, "logo", {{0, 202}, {560, 199}}).Object(), 1.04f, 1.6f);

    Button& play = AddButton(panel, "Play", Hue::Green, "icons/play", "PLAY", {{0, -236}, {360, 112}});
    play.shortcut = Key::Enter;
    play.onClick.Add(menu, &Menu::PlayButtonClicked);
    Breathe(play.Object(), 1.06f, 0.7f);
}

void AddTopRow(SceneObject& panel, Menu& menu) {
    menu.Usercoins = AddCoinCounter(panel, "Coins", {{kMargin + 140, kTopRow}, {280, 64}, anchor::kTopLeft});

    const auto corner = [](float column) {
        // The row's height serves as the first button's distance from the right edge too, so it
        // sits equally far from both. Each further column moves left by a button and a gap of 12.
        return Spot{
            {kTopRow - column * (kCornerButton + 12), kTopRow}, Vec2{kCornerButton}, anchor::kTopRight};
    };
    Button& exit = AddRoundButton(panel, "Exit", Hue::Red, "icons/exit", corner(0));
    exit.shortcut = Key::Escape;
    exit.onClick.Add(menu, &Menu::ExitButtonClicked);
    AddRoundButton(panel, "Settings", Hue::Blue, "icons/settings", corner(1))
        .onClick.Add(menu, &Menu::SettingsButton);
}

/// A square button in the bottom left corner, with its caption below its icon.
Button& AddTileButton(SceneObject& panel, const std::string& caption, Hue hue, std::string_view icon,
                      float column) {
    constexpr float kSide = 128;
    // Tiles are 128 wide with gaps of 12, so the second stands 140 to the right of the first.
    const Vec2 place{kMargin + kSide / 2 + column * (kSide + 12), kMargin + kSide / 2};
    Button& button = AddButton(panel, caption, hue, "", "", {place, Vec2{kSide}, anchor::kBottomLeft});
    AddIcon(button.Object(), icon, {{0, 20}, {76, 76}});
    AddLabel(button.Object(), caption, 26, {{0, -32}, {104, 32}});
    return button;
}

void AddTileButtons(SceneObject& panel, Menu& menu) {
    Button& daily = AddTileButton(panel, "Daily", Hue::Yellow, "icons/gift", 0);
    daily.onClick.Add(menu.Object().Add<game::DailyRewardsLink>(), &game::DailyRewardsLink::OpenPanel);
    // Takes the button's first child for the icon. AddTileButton must keep adding the icon before
    // the caption, or the words would tilt instead.
    Wiggle(*daily.Object().Child(0), 14);

    const std::string store = services::ServiceSettings::Of(panel.GetWorld().Service<Assets>()).storeAddress;
    // The address is copied into the handler, as the local string is gone by the time of a click.
    AddTileButton(panel, "Rate", Hue::Purple, "icons/rate", 1).onClick.Add(menu, [&menu, store] {
        menu.MarketClicked(store);
    });
}

/// The gizmits that are not at the fair, one fading into the next.
void AddShowcase(SceneObject& panel, game::RelaxingImageFader& fader) {
    SceneObject& plate =
        AddImage(panel, "ui/plate", {{-kMargin - 140, kMargin + 50}, {280, 100}, anchor::kBottomRight})
            .Object();
    AddLabel(plate, "Collect\nthem all!", 28, {{56, 0}, {144, 80}}, kGold);
    for (const char* gizmit : {"cactoodle", "jellamp", "mossbun", "teapuff", "capwick", "boltbeak"}) {
        // All the pictures lie on the same spot, and the fader gets them in the order of the list.
        // At 128 they are taller than the plate's 100 and, raised by 16, stand 30 above its upper
        // edge.
        fader.images.emplace_back(
            AddIcon(plate, fmt::format("portraits/{}", gizmit), {{-76, 16}, {128, 128}}));
    }
    fader.fadeDuration = 0.5f;
}

SceneObject& AddExitPanel(SceneObject& canvas, Menu& menu) {
    const Dialog dialog = AddDialog(canvas, "ExitPanel", "Leaving?", {600, 420});
    AddIcon(dialog.panel, "portraits/puddlepip", {{0, 84}, {150, 150}});
    AddParagraph(dialog.panel, "Your gizmits will miss you!", 34, {{0, -22}, {520, 48}});
    AddButton(dialog.panel, "ExitYes", Hue::Red, "icons/exit", "Quit", {{-130, -122}, {230, kLeastTouch}})
        .onClick.Add(menu, &Menu::Yesexit);
    Button& stay = AddButton(dialog.panel, "ExitNo", Hue::Green, "icons/play", "Stay",
                             {{130, -122}, {230, kLeastTouch}});
    // Escape asks to leave on the first panel and means staying here, so pressing it again does
    // not quit. Quitting has no key.
    stay.shortcut = Key::Escape;
    stay.onClick.Add(menu, &Menu::Noexit);
    KeepPopTweens(dialog, Menu::kExitOnTweens, Menu::kExitOffTweens);
    // Shows nothing unless the remote configuration turns the second network's interstitial on.
    dialog.root.Add<game::Show_SecondNet_InterstitialAd>().isSecondNet = true;
    return dialog.root;
}

}  // namespace

void BuildMainMenu(SceneObject& root) {
    SceneObject& podium = AddMenuStage(root, {.distance = 7.6f, .chestAt = {0, -14}});
    // The saved id is forced into the range of characters that exist: 0 becomes 1, and an id past
    // the end becomes the last.
    AddWavingCharacter(podium, std::clamp(game::CurrentSave().selectedCharacterId, 1, kCharacterCount));

    SceneObject& canvas = AddCanvas(root, "MenuCanvas", order::kMenu);
    auto& menu = canvas.Add<Menu>();

    SceneObject& panel = AddStretch(canvas, "MainMenuPanel");
    AddTitleAndPlay(panel, menu);
    AddTopRow(panel, menu);
    AddTileButtons(panel, menu);
    AddShowcase(panel, canvas.Add<game::RelaxingImageFader>());

    // The fields are filled while the scene is being built, before a player can press a button
    // that needs them.
    menu.MainMenuPanel = panel;
    menu.ModeSelectionpanel = AddModePanel(canvas, menu);
    menu.SettingsPanel = AddSettingsPanel(canvas);
    menu.ExitPanel = AddExitPanel(canvas, menu);
    menu.fakeloadingPanel = AddShortLoadingPanel(root);
    menu.LaodingPanel = AddLoadingPanel(root).Object();

    AddDailyRewards(root);
}

}  // namespace content
