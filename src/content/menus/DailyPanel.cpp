/*
 * Builds the daily reward dialog on a canvas that starts hidden: a tile for each reward read from
 * the data file, the buttons below them and a second dialog for the result. The rewards are loaded
 * first, since their number sets the layout of the tiles. The parts are then handed to the
 * components that run the panel and its animation, which also refer to each other.
 */
#include "content/menus/DailyPanel.h"

#include <fmt/core.h>

#include "content/menus/MenuWidgets.h"
#include "engine/core/Assets.h"
#include "engine/storage/JsonReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/daily/DailyRewardUI.h"
#include "game/daily/DailyRewardUIAnimation.h"
#include "game/daily/DailyRewards.h"
#include "game/daily/DailyRewardsSimpleUI.h"
#include "game/sound/AudioManager.h"

namespace content {

namespace {

using Panel = game::DailyRewardsSimpleUI;

constexpr Vec2 kTileSize{138, 250};
// From middle to middle, so tiles of 138 stand 14 apart. Seven take 6 * 152 + 138 = 1050 of the
// dialog's 1130; an eighth would make it 1202, so a longer list of rewards needs another layout.
constexpr float kTileSpacing = 152;
constexpr float kButtonRow = -176;

/// Shows one object for as long as another is hidden.
class StandIn final : public Component {
public:
    StandIn(SceneObject& principal, SceneObject& standIn) : principal(principal), standIn(standIn) {}

private:
    void OnLateUpdate(float /*dt*/) override { standIn->SetActive(!principal->IsActive()); }

    Ref<SceneObject> principal;
    Ref<SceneObject> standIn;
};

game::DailyRewardUI& AddTile(SceneObject& panel, int day, int dayCount, const game::Reward& reward) {
    // Centres the row whatever its length. Of seven days, day 1 lies at (2 - 1 - 7) * 152 / 2 =
    // -456, day 4 at 0 and day 7 at 456; of four, days 2 and 3 lie at -76 and 76.
    const float x = static_cast<float>(2 * day - 1 - dayCount) * kTileSpacing / 2;
    SceneObject& object = AddBox(panel, fmt::format("Day{}", day), {{x, 62}, kTileSize});
    // The last day has a colour of its own.
    object.Add<Image>(Sprite{"ui/card"}, day == dayCount ? kPurple : kBlue);
    auto& tile = object.Add<game::DailyRewardUI>();

    // One object holds the whole highlight, so a single switch turns it on or off. Its gold face
    // covers the card, and the glow reaches 11 beyond it, within the gap of 14 to the next tile.
    // It is added before the labels and the icon, which belong on top.
    SceneObject& highlight = AddStretch(object, "Highlight");
    AddStretch(highlight, "Glow", Insets::All(-11)).Add<Image>(Sprite{"ui/glow_frame"}, kGold);
    AddStretch(highlight, "Face").Add<Image>(Sprite{"ui/card"}, kGold);
    AddRays(highlight, {{0, 8}, {132, 132}}, kWhite);
    tile.highlight = highlight;

    AddLabel(object, fmt::format("Day {}", day), 28, {{0, 92}, {120, 36}});
    AddIcon(object, reward.sprite.Name(), {{0, 8}, {96, 96}});
    tile.textReward = AddLabel(object, "", 30, {{0, -80}, {120, 40}});

    // Added last, to dim the whole tile and its labels under a tick.
    SceneObject& stamp = AddStretch(object, "Claimed");
    stamp.Add<Image>(Sprite{"ui/card"}, Color{Vec3{kInk}, 0.55f});
    AddIcon(stamp, "icons/check", {{0, 8}, {104, 104}});
    tile.claimedStamp = stamp;
    return tile;
}

/// The two ways to claim or, while there is nothing to claim, the video that skips the wait.
void AddButtons(SceneObject& card, Panel& panel) {
    // Both ways to claim share a parent, so that they come and go together.
    SceneObject& claims = AddStretch(card, "ClaimButtons");
    panel.claimbuttonParent = claims;
    panel.buttonClaim = AddButton(claims, "Claim", Hue::Green, "icons/coin", "Claim",
                                  {{-165, kButtonRow}, {300, kLeastTouch}});
    panel.buttonClaim->shortcut = Key::Enter;
    panel.buttonclaim2x = AddButton(claims, "ClaimDouble", Hue::Yellow, "icons/video", "Claim x2",
                                    {{165, kButtonRow}, {300, kLeastTouch}});

    // It takes the same row as the two claim buttons and would overlap them, so they must not show
    // together.
    Button& advance = AddButton(card, "NextDay", Hue::Yellow, "icons/video", "Next reward now",
                                {{0, kButtonRow}, {440, kLeastTouch}});
    advance.onClick.Add(panel, &Panel::DdailyRewardadvance);
    // It sits on the card rather than on either of the two, since each of them is hidden in turn.
    card.Add<StandIn>(claims, advance.Object());
}

// A sibling of the daily dialog on the same canvas, so hiding the canvas hides both.
void AddResultDialog(SceneObject& canvas, Panel& panel) {
    const Dialog result = AddDialog(canvas, "RewardPanel", "Hooray!", {560, 460});
    AddRays(result.panel, {{0, 72}, {250, 250}}, kGold);
    Wiggle(AddIcon(result.panel, "icons/coin_pile", {{0, 72}, {150, 150}}).Object(), 8);

    panel.panelReward = result.root;
    panel.textReward = AddParagraph(result.panel, "", 40, {{0, -62}, {490, 56}});
    panel.buttonCloseReward = AddButton(result.panel, "CloseReward", Hue::Green, "icons/check", "Great!",
                                        {{0, -146}, {260, kLeastTouch}});
    panel.buttonCloseReward->shortcut = Key::Escape;
}

}  // namespace

void AddDailyRewards(SceneObject& root) {
    SceneObject& object = root.AddChild("DailyRewards");
    auto& clock = object.Add<game::DailyRewards>();
    clock.rewards =
        game::ReadRewards(JsonReader::Open(root.GetWorld().Service<Assets>(), "data/daily_rewards.json"));
    auto& panel = object.Add<Panel>();

    SceneObject& canvas = AddCanvas(object, "DailyCanvas", order::kShop);
    canvas.SetActive(false);
    panel.canvas = canvas.Get<Canvas>();

    const Dialog dialog = AddDialog(canvas, "DailyPanel", "Daily Reward", {1130, 520});
    // The dialog itself stays active: the canvas around it is what opens and closes.
    dialog.root.SetActive(true);
    auto& animation = dialog.root.Add<game::DailyRewardUIAnimation>();
    animation.panelCanvas = dialog.panel.Add<CanvasGroup>();
    animation.panelRoot = dialog.panel;
    animation.dailyRewardsUI = panel;
    panel.dailyRewardUIAnimation = animation;

    const auto dayCount = static_cast<int>(clock.rewards.size());
    for (int day = 1; day <= dayCount; ++day) {
        // Days count from 1, while both lists below count from 0: day 1 is at index 0 in each.
        // They must be filled together to stay in step.
        game::DailyRewardUI& tile = AddTile(dialog.panel, day, dayCount, *clock.GetReward(day));
        panel.dailyRewardsUI.emplace_back(tile);
        animation.dayButtons.emplace_back(tile.Object());
    }

    panel.textTimeDue = AddParagraph(dialog.panel, "", 30, {{0, -101}, {900, 44}});
    AddButtons(dialog.panel, panel);
    // The capture refers to the canvas object in the scene, not to a local of this function, so it
    // still holds when the button is pressed later.
    AddCloseButton(dialog, "CloseDaily").onClick.Add(panel, [&canvas] {
        game::PlayButtonClick();
        canvas.SetActive(false);
    });
    AddResultDialog(canvas, panel);
}

}  // namespace content
