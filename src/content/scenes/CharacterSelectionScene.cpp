/*
 * Builds the screen for choosing a character and starting the chosen mode. The manager is added
 * first, because the shared layout binds its buttons and stores its widgets there. The scene then
 * binds the two video buttons, fills the podium with characters and adds the start dialog. The
 * button animations come last, as they build on what the layout has made.
 */
#include "content/scenes/CharacterSelectionScene.h"

#include "content/menus/MenuStage.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/SelectionLayout.h"
#include "content/templates/CharacterRig.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menus/CharacterSelectManager.h"
#include "game/menus/CharacterSelectUIAnimator.h"
#include "game/menus/Characterselection.h"
#include "game/save/SaveManager.h"

namespace content {

namespace {

using Manager = game::CharacterSelectManager;
using UiAnimator = game::CharacterSelectUIAnimator;

void AddUiAnimator(const SelectionLayout& layout, const Manager& manager) {
    auto& animator = layout.canvas.Add<UiAnimator>();
    // Adds the animation to a button that already has its action, so one click does both, and
    // returns the object for the animator's field.
    const auto punched = [&animator](Button& button, void (UiAnimator::*punch)()) {
        button.onClick.Add(animator, punch);
        return &button.Object();
    };
    animator.panelCanvasGroup = layout.card.Add<CanvasGroup>();
    animator.panelRoot = layout.card;
    // Set by AddSelectionLayout, so this must run after it.
    animator.priceBar = manager.priceBar;
    animator.selectButton = punched(layout.select, &UiAnimator::OnSelectButtonClick);
    animator.leftArrow = punched(layout.previous, &UiAnimator::OnArrowLeftClick);
    animator.rightArrow = punched(layout.next, &UiAnimator::OnArrowRightClick);
    animator.freeCoinsButton = punched(layout.freeCoins, &UiAnimator::OnFreeCoinsClick);
}

/// Shows the mode that was chosen in the main menu.
SceneObject& AddStartDialog(SceneObject& canvas, Manager& manager) {
    // Whatever is saved, other than the fishing scene, counts as the day mode, including a save
    // with no choice yet. It is read once, while the scene is built.
    const ModeLook& mode = game::CurrentSave().modeType == kFishingMode.scene ? kFishingMode : kDayMode;
    const Dialog dialog = AddDialog(canvas, "ModePanel", mode.title, {640, 560});
    AddFramedPicture(dialog.panel, mode.picture, {{0, 84}, {520, 280}});
    AddParagraph(dialog.panel, mode.blurb, 28, {{0, -100}, {520, 72}});

    Button& back = AddButton(dialog.panel, "BackToCharacters", Hue::Blue, "icons/back", "Back",
                             {{-160, -196}, {200, kLeastTouch}});
    back.shortcut = Key::Escape;
    back.onClick.Add(manager, &Manager::BackModeClicked);

    // Wider than the back button, yet the pair spans -260 to 260, the same width as the picture
    // above.
    Button& play = AddButton(dialog.panel, "StartMode", Hue::Green, "icons/play", "Play",
                             {{112, -196}, {296, kLeastTouch}});
    play.shortcut = Key::Enter;
    play.onClick.Add(manager, &Manager::ModeClicked);
    Breathe(play.Object(), 1.05f, 0.7f);
    return dialog.root;
}

}  // namespace

void BuildCharacterSelection(SceneObject& root) {
    SceneObject& object = root.AddChild("CharacterSelection");
    object.Add<game::Characterselection>();
    auto& manager = object.Add<Manager>();

    const SelectionLayout layout = AddSelectionLayout(root, manager,
                                                      {.title = "Pick a hero",
                                                       .portraits = "character",
                                                       .itemCount = kCharacterCount,
                                                       .cameraDistance = 4.8f});
    manager.characterrewardedStatusText = layout.videosLeft;
    layout.unlockByVideo.onClick.Add(manager, &Manager::UnlockCharacterByRewardedAd);
    layout.freeCoins.onClick.Add(manager, &Manager::FreeCoinsClicked);

    for (int id = 1; id <= kCharacterCount; ++id) {
        // All characters share one place on the podium, so each is hidden as it is made. They go
        // in by rising id: index 0 holds character 1, the same shift that the portraits use.
        manager.characters.emplace_back(AddWavingCharacter(layout.preview, id))->SetActive(false);
    }
    manager.ModePanel = AddStartDialog(layout.canvas, manager);
    manager.fakeloadingPanel = AddShortLoadingPanel(root);
    AddUiAnimator(layout, manager);
}

}  // namespace content
