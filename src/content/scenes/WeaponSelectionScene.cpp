/*
 * Builds the weapon selection screen by filling the shared selection layout with weapons. The
 * manager is created first because the layout takes it, and the layout then supplies the buttons,
 * the status text and the preview object that are wired back to the manager. The preview receives
 * a switchable character whose hand holds all the weapon models.
 */
#include "content/scenes/WeaponSelectionScene.h"

#include "content/menus/MenuWidgets.h"
#include "content/menus/SelectionLayout.h"
#include "content/templates/CharacterRig.h"
#include "engine/animation/Animator.h"
#include "game/menus/SpecialWeaponSelectManager.h"
#include "game/player/PoseLayers.h"

namespace content {

namespace {

using Manager = game::SpecialWeaponSelectManager;

/// The figure tries out each weapon that is browsed to.
void AddArmedFigure(const SelectionLayout& layout, Manager& manager) {
    // The figure has to exist before AddSpecialWeapons runs below, since that looks for the hand
    // socket among the children of the preview.
    Animator& animator = AddSwitchableCharacter(layout.preview, PeopleGraphs::Of(layout.preview).preview);
    animator.SetLayerWeight(game::pose::kBat, 1);
    // Either arrow also sets off a swing, so the newly shown weapon is seen in use. The lambda
    // holds a reference to the animator itself, which belongs to the scene and outlasts the layout
    // struct.
    for (Button* arrow : {&layout.previous, &layout.next}) {
        arrow->onClick.Add(animator, [&animator] { animator.SetTrigger("Hit"); });
    }
    manager.characterRoot = layout.preview;
    manager.weapons = AddSpecialWeapons(layout.preview);
}

void AddDragHint(SceneObject& canvas) {
    SceneObject& plate = AddImage(canvas, "ui/plate", {{kPodiumX, -310}, {280, 56}}).Object();
    // The icon covers 10 to 70 units from the plate's left edge and the label 70 to 266 of its
    // 280, so the two touch without overlapping.
    Wiggle(AddIcon(plate, "icons/tap", {{40, 4}, {60, 60}, anchor::kLeft}).Object(), 20);
    AddLabel(plate, "Drag to turn", 28, {{28, 0}, {196, 40}});
}

}  // namespace

void BuildWeaponSelection(SceneObject& root) {
    auto& manager = root.AddChild("WeaponSelection").Add<Manager>();
    manager.rotateSensitivity = 0.5f;
    manager.rotateDamping = 5;
    manager.activateDelay = 2.5f;

    // The item count is the constant by which AddSpecialWeapons creates its models, which keeps
    // the browsable entries and the weapons in the hand equal in number.
    const SelectionLayout layout = AddSelectionLayout(root, manager,
                                                      {.title = "Pick a weapon",
                                                       .portraits = "weapon",
                                                       .itemCount = kSpecialWeaponCount,
                                                       .cameraDistance = 5});
    manager.rewardedStatusText = layout.videosLeft;
    layout.unlockByVideo.onClick.Add(manager, &Manager::UnlockWeaponByRewardedVideo);
    layout.freeCoins.onClick.Add(manager, &Manager::FreeCoinsRewarded);

    AddArmedFigure(layout, manager);
    AddDragHint(layout.canvas);
}

}  // namespace content
