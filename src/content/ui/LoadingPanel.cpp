/*
 * Builds the loading panel on its own canvas and hands the bar, the percentage and the caption to
 * the `LoadingScreen` that drives them.
 */
#include "content/ui/LoadingPanel.h"

#include "content/ui/Widgets.h"
#include "game/level/LoadingScreen.h"

namespace content {
namespace {

void AddBackdrop(SceneObject& panel) {
    auto& picture = AddStretch(panel, "Backdrop").Add<Image>(Sprite{"backdrops/loading.jpg"});
    picture.fit = Image::Fit::Cover;
    // Keeps taps from reaching whatever lies beneath while loading goes on.
    picture.blocksTouches = true;
}

}  // namespace

game::LoadingScreen& AddLoadingPanel(SceneObject& parent, AfterLoading after) {
    SceneObject& panel = AddCanvas(parent, "LoadingPanel", order::kLoading);
    // Off before the `LoadingScreen` is added, since switching the object on is what starts it.
    panel.SetActive(false);
    AddBackdrop(panel);
    Breathe(AddIcon(panel, "logo", {{0, -185}, {620, 220}, anchor::kTop}).Object(), 1.04f, 0.8f);

    auto& screen = panel.Add<game::LoadingScreen>();
    screen.loadingPanel = panel;
    screen.allowswitch = after == AfterLoading::SwitchScene;
    screen.fillBar = AddBar(panel, "Progress", kGold, {{0, 46}, {640, 52}, anchor::kBottom});
    // Has the bar's own offset and anchor, so the number sits in the middle of the bar.
    screen.percentText = AddLabel(panel, "0%", 32, {{0, 46}, {160, 44}, anchor::kBottom});
    // Set from the left, so that the word stands still while its dots come and go.
    screen.loadingText = AddLabel(panel, "Loading.", 38, {{44, 100}, {240, 52}, anchor::kBottom});
    screen.loadingText->alignment = anchor::kLeft;
    return screen;
}

}  // namespace content
