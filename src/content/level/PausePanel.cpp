/*
 * Builds the pause screen and the ways out of it. AddPausePanel gives GameManager the dialog and
 * the loading panel, then binds resuming, restarting, changing mode and going home to its
 * handlers. The ads are attached to the dialog's root, and the settings open as a child of that
 * same root. Buttons are found again by name, so the names matter as much as the captions.
 */
#include "content/level/PausePanel.h"

#include "content/level/Goals.h"
#include "content/ui/LoadingPanel.h"
#include "content/ui/SettingsPanel.h"
#include "content/ui/Widgets.h"
#include "game/ads/BannerAdz.h"
#include "game/ads/ShowMediumRectangle.h"
#include "game/level/GameManager.h"
#include "game/level/LoadingScreen.h"
#include "game/sound/AudioManager.h"

namespace content {
namespace {

using game::GameManager;

/// A place in the two rows of two below the resume button.
Spot Cell(int column, int row) {
    // Columns are centred at -153 and 153, and buttons 294 wide leave a gap of 12 between them.
    // Rows lie at -100 and -210.
    return {Vec2{-153 + 306 * column, -100 - 110 * row}, {294, kLeastTouch}};
}

// Offers the mode that the level is not in. Both branches use the name "SwitchMode", by which
// AddAds looks the button up.
void AddModeButton(const Level& level, SceneObject& panel, const Spot& spot) {
    if (level.IsFishing()) {
        AddButton(panel, "SwitchMode", Hue::Purple, "icons/run_mode", "Go to town", spot)
            .onClick.Add(level.manager, &GameManager::GizmitModeClick);
    } else {
        AddButton(panel, "SwitchMode", Hue::Purple, "icons/fish", "Go fishing", spot)
            .onClick.Add(level.manager, &GameManager::FisingModeClick);
    }
}

void AddAds(const Dialog& dialog) {
    dialog.root.Add<game::BannerAdz>();
    auto& rectangle = dialog.root.Add<game::ShowMediumRectangle>();
    // The panel stays open behind the loading screen, which the rectangle would cover.
    for (const char* leaving : {"Restart", "SwitchMode", "GoHome"}) {
        // The result of Find is used unchecked, so all three buttons must be on the panel before
        // AddAds is called, and renaming one means changing this list.
        dialog.panel.Find(leaving)->Get<Button>()->onClick.Add(rectangle,
                                                               [&rectangle] { rectangle.SetEnabled(false); });
    }
}

}  // namespace

void AddPausePanel(Level& level) {
    GameManager& manager = level.manager;
    SceneObject& canvas = AddCanvas(level.root, "PauseScreen", order::kPause);
    const Dialog dialog = AddDialog(canvas, "PausePanel", "Paused", {680, 570});
    SceneObject& panel = dialog.panel;
    manager.PausePanel = dialog.root;
    // Hangs from the level's root and not from the pause canvas, so it does not depend on the
    // pause panel being shown.
    manager.loadingPanel = AddLoadingPanel(level.root).Object();

    AddGoalStrip(level, panel, 150);
    Button& resume =
        AddButton(panel, "Resume", Hue::Green, "icons/play", "Resume", {{0, 12}, {340, kLeastTouch}});
    // The same key as the pause button's, so Escape both opens and closes the panel.
    resume.shortcut = Key::Escape;
    resume.onClick.Add(manager, &GameManager::ResumeButtonClicked);
    AddButton(panel, "Restart", Hue::Yellow, "icons/restart", "Restart", Cell(0, 0))
        .onClick.Add(manager, &GameManager::Restart);
    AddModeButton(level, panel, Cell(1, 0));
    AddButton(panel, "GoHome", Hue::Blue, "icons/home", "Main menu", Cell(0, 1))
        .onClick.Add(manager, &GameManager::HomeButtonClicked);
    AddAds(dialog);

    // A child of the dialog's root, so the settings cannot stay on the screen once the pause panel
    // is hidden.
    SceneObject& settings = AddSettingsPanel(dialog.root);
    AddButton(panel, "OpenSettings", Hue::Blue, "icons/settings", "Settings", Cell(1, 1))
        .onClick.Add(settings, [&settings] {
            game::PlayButtonClick();
            settings.SetActive(true);
        });
}

}  // namespace content
