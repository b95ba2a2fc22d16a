/*
 * Builds the fishing part of the head-up display and hands its pieces to the three objects that
 * run them: the GameManager gets the toggle's glow and the cast and cancel buttons, the mode gets
 * the tap button and bar, and the angler gets the hints and whatever changes with the rod. Clicks
 * go the other way, from the buttons to methods of these objects. Much of it is built hidden, and
 * waits for its owner to show it.
 */
#include "content/level/FishingControls.h"

#include <fmt/core.h>

#include <cctype>

#include "content/level/ActionButtons.h"
#include "content/level/Goals.h"
#include "content/level/HandItemBar.h"
#include "content/level/Player.h"
#include "content/templates/GizmitTable.h"
#include "content/templates/GizmitTemplate.h"
#include "game/fishing/Angler.h"
#include "game/fishing/FishingRodController.h"
#include "game/fishing/TapFillBar.h"
#include "game/level/GameManager.h"
#include "game/sound/AudioManager.h"

namespace content {
namespace {

using game::Angler;
using game::FishingModeController;

constexpr Vec2 kBarSize{560, 48};

// The portrait's file name is the display name in lower case, so "Frog" gives "portraits/frog".
// Spaces stay as they are. The cast to unsigned char is needed because std::tolower is undefined
// for negative values.
std::string PortraitOf(const game::GizmitType& type) {
    std::string name = type.displayName;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "portraits/" + name;
}

/// Above the bar, each catch of one rod at the fill that earns it.
SceneObject& AddTierMarks(SceneObject& bar, const game::FishingRewardConfig::FishingRodReward* rewards) {
    SceneObject& marks = AddStretch(bar, "Tiers");
    // A rod without rewards still gets its group, though an empty one, so that the caller has
    // something to pair with the rod's icon.
    if (!rewards) return marks;
    const auto& types = GizmitTable::Of(bar.GetWorld()).All();
    for (const auto& tier : rewards->rewardOptions) {
        // The reward names a prefab alone; its type, which gives the card's color and portrait, is
        // found through the table. Each reward's prefab must therefore be listed there.
        const auto& type = *std::ranges::find(types, tier->gizmitPrefab, &game::GizmitType::prefab);
        // Turns a fill from 0 to 1 into a distance from the bar's middle: 0.75 gives 560 * 0.25 =
        // 140, and the ends lie at -280 and 280.
        const float x = kBarSize.x * (tier->minFill - 0.5f);
        AddImage(marks, "ui/rounded", {{x, 8}, {5, kBarSize.y + 4}});
        SceneObject& card = AddImage(marks, "ui/card", {{x, 64}, {72, 76}}, ColorOf(type.rarity)).Object();
        AddIcon(card, PortraitOf(type), {{0, 4}, {62, 62}});
    }
    return marks;
}

game::TapFillBar& AddTapBar(SceneObject& parent) {
    SceneObject& object = AddBox(parent, "TapBar", {{0, -250}, kBarSize, anchor::kTop});
    auto& bar = object.Add<game::TapFillBar>();
    bar.fillImage = AddBar(object, "Bar", kGold, {{}, kBarSize});
    object.SetActive(false);
    return bar;
}

Button& AddTapButton(SceneObject& parent) {
    Button& button = AddRoundButton(parent, "TapToReel", Hue::Yellow, "icons/tap",
                                    {{-170, 190}, {260, 260}, anchor::kBottomRight});
    // A tap counts as the button goes down, without waiting for the release. The key is the same
    // as for the cast button, so the player's finger can stay on it from cast to catch.
    button.clickOnPress = true;
    button.shortcut = Key::F;
    AddLabel(button.Object(), "Tap fast!", 44, {{0, 10}, {260, 56}, anchor::kBottom}).outline =
        Text::kWidestOutline;
    AddKeyHint(AddBox(button.Object(), "Hint", {{}, {200, 200}}), "F");
    button.Object().SetActive(false);
    return button;
}

/// It stands in for the row of hand items, and takes the rod's key.
Button& AddCancelButton(SceneObject& parent, FishingModeController& mode) {
    Button& button = AddButton(parent, "CancelFishing", Hue::Red, "icons/cancel", "Cancel",
                               {{0, kMargin + kLeastTouch / 2}, {240, kLeastTouch}, anchor::kBottom});
    // A fixed key, unlike the toggle's, which AddHandItemToggle derives from its place in the row.
    // The two agree while the rod's toggle is the fourth, after bat, slap and weapon; a change to
    // that order must be made here too.
    button.shortcut = Key::Digit4;
    AddKeyHint(button.Object(), "4");
    button.onClick.Add(mode, game::PlayButtonClick);
    button.onClick.Add(mode, &FishingModeController::cancelFising);
    button.Object().SetActive(false);
    return button;
}

SceneObject& AddHint(SceneObject& parent, std::string name, std::string text, float x, float width) {
    SceneObject& plate = AddBox(parent, std::move(name), {{x, 138}, {width, 48}, anchor::kBottom});
    plate.Add<Image>(Sprite{"ui/plate"});
    AddLabel(plate, std::move(text), 22, {{}, {width - 24, 36}});
    plate.SetActive(false);
    return plate;
}

}  // namespace

void AddFishingControls(Level& level, Angler& angler) {
    game::GameManager& manager = level.manager;
    FishingModeController& mode = *angler.mode;
    SceneObject& group = AddStretch(level.hud, "FishingControls");

    const HandItemToggle toggle = AddHandItemToggle(level, "RodToggle", "");
    toggle.button.onClick.Add(manager, &game::GameManager::ToggleFishingRod);
    manager.fishingButtonGlow = toggle.glow;
    // The toggle's own picture is switched off, and the icons of the rods, added below as its
    // children, take its place.
    toggle.icon.SetEnabled(false);

    angler.castControls = AddStretch(group, "CastControls");
    manager.fishing_cast_Button = AddSwingButton(*angler.castControls, "Cast", "icons/cast", "Cast");
    manager.fishing_cast_Button->onClick.Add(angler, &Angler::Cast);
    manager.cancelfishingbutton = AddCancelButton(group, mode);
    mode.buttonC_Tap = AddTapButton(group);
    mode.tapBar = AddTapBar(group);

    // Needs the rods, the rewards and the tap bar, all set by now. Entry id - 1 of `shownWithRod`
    // pairs the rod's icon on the toggle with its marks on the bar. As children of the bar, the
    // marks are hidden along with it.
    for (int id = 1; id <= std::ssize(mode.rod->fishingRodObject); ++id) {
        Image& icon = AddIcon(toggle.icon.Object(), fmt::format("portraits/rod_{}", id),
                              {{}, toggle.icon.Object().Get<Rect>()->size});
        SceneObject& marks = AddTierMarks(mode.tapBar->Object(), mode.rewardConfig.GetFishingRodReward(id));
        angler.shownWithRod.push_back({icon.Object(), marks});
    }

    angler.takeRodHint = AddHint(group, "TakeRodHint", "Take out your rod", 100, 240);
    angler.findSpotHint = AddHint(group, "FindSpotHint", "Cast from the end of the pier", 0, 360);
    // On the pier with the rod, the goal is the next step rather than the way there.
    angler.rodOutAtSpot = AddStretch(group, "RodOutAtSpot");
    // An empty object that serves purely as a signal: the goal card below is shown while this is
    // active.
    angler.rodOutAtSpot->SetActive(false);
    AddMomentGoal(level, *angler.rodOutAtSpot, "icons/cast", "Cast, then tap fast\nwhen a gizmit bites");

    HideWhileImmobile(level, *manager.playercontroller);
    angler.hiddenWhileFishing = {manager.backhomeBUtton, manager.shopbuttoningameplay};
}

}  // namespace content
