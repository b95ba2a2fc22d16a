/*
 * Plays the daily reward panel through launches, waits and claims, on a clock that the tests move
 * by hand. What survives a launch is in the preferences: the last claimed day, its time and the
 * extra hours for debugging. A test stores a claim, launches, clicks buttons and reads the tiles
 * as a short string. The coins are checked in the player's record. The last two tests cover the
 * opening animation and the reading of the reward table.
 */
#include "game/daily/DailyRewards.h"

#include "engine/storage/JsonReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/daily/DailyRewardUI.h"
#include "game/daily/DailyRewardUIAnimation.h"
#include "game/daily/DailyRewardsSimpleUI.h"
#include "game/menus/MainMenuScript.h"
#include "game/menus/MenuTest.h"
#include "support/AssetErrors.h"

namespace game {
namespace {

using namespace engine;
using testing::HasSubstr;
// Has to be a floating-point number, because 1 / kHour stands for one second in hours and would be
// 0 in integers.
constexpr double kHour = DateTime::kHour;

/// A cycle of three days, the last of which gives no coins.
class DailyRewardsTest : public test::MenuTest {
protected:
    DailyRewardsTest() {
        menu.MainMenuPanel = NewHidden("Menu");
        Start();
    }

    /// Starts the clock and its panel as a new run does. Only the preferences stay.
    void Launch(int tileCount = 3) {
        Build(tileCount);
        Step();
    }

    // Leaves out the final step of Launch, so a test can still change the panel before it starts.
    void Build(int tileCount) {
        if (daily) daily->Object().Destroy();
        // Lets the old object go before its successor is added, so that two clocks never work on
        // the same preferences.
        Step();

        SceneObject& object = NewObject("Daily");
        daily = object.Add<DailyRewards>();
        daily->rewards = {{"Coins", 100}, {"Coins", 200}, {"a hug", 0}};
        panel = object.Add<DailyRewardsSimpleUI>();
        panel->canvas = object.AddChild("Canvas").Add<Canvas>();
        panel->panelReward = NewHidden("Result");
        panel->claimbuttonParent = NewObject();
        panel->textReward = NewLabel();
        panel->textTimeDue = NewLabel();
        for (auto* button : {&panel->buttonClaim, &panel->buttonclaim2x, &panel->buttonCloseReward,
                             &panel->buttonAdvanceHour, &panel->buttonReset}) {
            *button = NewObject().Add<Button>();
        }
        // The number of tiles need not match the three rewards; some tests build too few on
        // purpose.
        for (int i = 0; i < tileCount; ++i) {
            DailyRewardUI& tile = *panel->dailyRewardsUI.emplace_back(NewObject().Add<DailyRewardUI>());
            tile.textReward = NewLabel();
            tile.highlight = NewObject();
            tile.claimedStamp = NewObject();
        }
    }

    // Days count from 1. A negative hoursAgo puts the claim into the future, as if the clock had
    // been set back since. Call it before the launch that should find the claim.
    void StoreClaim(int day, double hoursAgo) {
        preferences.SetInt("LastReward", day);
        preferences.SetString("LastRewardTime", clock.now.Plus(-hoursAgo * kHour).ToText());
    }

    /// A sign for each tile: "x" when it is stamped, "!" when it is highlighted, else ".".
    std::string Tiles() const {
        std::string tiles;
        for (const auto& tile : panel->dailyRewardsUI) {
            // The stamp is looked at first, so a tile that is stamped and highlighted reads "x".
            tiles += tile->claimedStamp->IsActive() ? 'x' : tile->highlight->IsActive() ? '!' : '.';
        }
        return tiles;
    }

    bool IsOpen() const { return panel->canvas->Object().IsActive(); }
    // Raises the event directly, so a button on a hidden panel reacts as well.
    static void Click(const Ref<Button>& button) { button->onClick.Raise(); }

    PreferenceStore& preferences = storage.Preferences();
    MainMenuScript& menu = NewObject().Add<MainMenuScript>();
    Ref<DailyRewards> daily;
    Ref<DailyRewardsSimpleUI> panel;
};

TEST_F(DailyRewardsTest, TheFirstRunOffersDayOneWhichPaysOnceAndStartsTheCountdown) {
    Launch();
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(menu.MainMenuPanel->IsActive());
    EXPECT_EQ(Tiles(), "!..");
    EXPECT_EQ(Shown(panel->dailyRewardsUI[1]->textReward), "200");
    EXPECT_EQ(Shown(panel->dailyRewardsUI[2]->textReward), "a hug");

    Click(panel->buttonClaim);
    // The second click must leave the 100 coins as they are and only report a problem.
    Click(panel->buttonClaim);
    EXPECT_EQ(Stored().playerMoney, 100);
    EXPECT_THAT(log.problems, testing::ElementsAre(HasSubstr("the same reward twice")));
    EXPECT_EQ(Shown(panel->textReward), "You got 100 Coins!");
    EXPECT_EQ(Tiles(), "x..");
    EXPECT_THAT(preferences.GetString("LastRewardTime"), testing::StartsWith("2024-03-09T12:00:00."));

    // 24 hours less 2.5 s is 23:59:57.5, and the fraction is cut off.
    RunFor(2.5f);
    EXPECT_EQ(Shown(panel->textTimeDue), "Come back in 23:59:57 for your next reward");

    Launch();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(menu.MainMenuPanel->IsActive());
}

TEST_F(DailyRewardsTest, TheStoredClaimDecidesWhichDayIsDue) {
    // A claim is due from exactly 24 hours on and does not lapse, even after 9000. After the last
    // day the cycle returns to day one. A claim 23 hours ahead of the clock still waits, but one
    // 30 hours ahead counts as due. Day numbers outside 1 to 3 lead back to day one once the wait
    // is over and stamp nothing before that. INT32_MAX is there because adding one to it would
    // overflow.
    const struct {
        int day;
        double hoursAgo;
        const char* tiles;
    } cases[] = {{1, 23.9, "x.."}, {1, 24, "x!."},  {1, 50, "x!."},        {2, 9000, "xx!"},
                 {3, 1, "xxx"},    {3, 30, "!.."},  {3, 50, "!xx"},        {1, -23, "x.."},
                 {1, -30, "x!."},  {4, 30, "!.."},  {4, 1, "..."},         {-1, 30, "!.."},
                 {-5, 50, "!.."},  {99, 50, "!.."}, {INT32_MAX, 30, "!.."}};
    for (const auto& [day, hoursAgo, tiles] : cases) {
        StoreClaim(day, hoursAgo);
        Launch();
        EXPECT_EQ(Tiles(), tiles) << "day " << day << ", " << hoursAgo << " hours ago";
        // The claim button shows exactly when some tile is highlighted.
        EXPECT_EQ(panel->claimbuttonParent->IsActive(), Tiles().find('!') != std::string::npos);
    }
}

TEST_F(DailyRewardsTest, AWeekOfLaunchesGoesRoundTheCycle) {
    for (const char* result : {"100 Coins", "200 Coins", "a hug", "100 Coins", "200 Coins"}) {
        Launch();
        Click(panel->buttonClaim);
        EXPECT_EQ(Shown(panel->textReward), fmt::format("You got {}!", result));
        Click(panel->buttonCloseReward);
        clock.Advance(25 * kHour);
    }
    // Two rounds of 100 and 200 coins; the hug between them pays nothing.
    EXPECT_EQ(Stored().playerMoney, 600);
}

TEST_F(DailyRewardsTest, TheWaitRunsOutInRealTimeAndInTheBackground) {
    world.SetTimeScale(0);
    // One second short of 24 hours, so the run of 1.1 s just crosses the limit. The time scale is
    // 0, which must not hold up the wait.
    StoreClaim(1, 24 - 1 / kHour);
    Launch();
    EXPECT_EQ(Tiles(), "x..");
    RunFor(1.1f);
    EXPECT_EQ(Tiles(), "x!.");

    Click(panel->buttonClaim);
    world.SetInBackground(true);
    // No frame runs during these 25 hours, so day three can come due only from the clock, on the
    // step after the return.
    clock.Advance(25 * kHour);
    world.SetInBackground(false);
    Step();
    EXPECT_EQ(Tiles(), "xx!");
}

TEST_F(DailyRewardsTest, OnlyAWatchedVideoDoublesAClaimAndOnlyThatClaim) {
    Launch();
    Click(panel->buttonclaim2x);
    // The click alone pays nothing; the coins come once the video has been watched.
    EXPECT_EQ(Record().playerMoney, 0);
    WatchVideo();
    EXPECT_EQ(Shown(panel->textReward), "You got 200 Coins!");
    EXPECT_EQ(log.Count("Updating Cash"), 1);

    Click(panel->buttonCloseReward);
    Click(panel->buttonClaim);
    // Day one doubled gives 200 and day two pays its plain 200. A doubling that stuck would make
    // it 600. The second claim is accepted at once because closing the result adds a day.
    EXPECT_EQ(Stored().playerMoney, 200 + 200);
}

TEST_F(DailyRewardsTest, ClosingTheResultAddsADayThatOnlyTheNextClaimStores) {
    Launch();
    Click(panel->buttonClaim);
    Click(panel->buttonCloseReward);
    Step();
    EXPECT_EQ(Tiles(), "x!.");
    EXPECT_FALSE(IsOpen() || panel->panelReward->IsActive() || panel->claimbuttonParent->IsActive());

    Launch();
    // The added day was not stored, so the new launch is back in the wait.
    EXPECT_EQ(Tiles(), "x..");
    for (int video = 0; video < 2; ++video) {
        panel->DdailyRewardadvance();
        WatchVideo();
    }
    EXPECT_TRUE(IsOpen() && panel->claimbuttonParent->IsActive());
    Click(panel->buttonAdvanceHour);
    Click(panel->buttonClaim);
    // Two videos add 24 hours each and the button adds one: 24 + 24 + 1 = 49. The claim is what
    // writes the sum down.
    EXPECT_EQ(preferences.GetInt("DebugTime"), 49);

    Launch();
    EXPECT_EQ(Tiles(), "xx.");
    Click(panel->buttonReset);
    EXPECT_EQ(Tiles(), "!..");
    EXPECT_FALSE(preferences.Has("DebugTime"));
}

TEST_F(DailyRewardsTest, AnUnreadableTimeCountsAsNeverClaimed) {
    // A valid day does not help when its time cannot be read: the offer is day one, not day three.
    preferences.SetInt("LastReward", 2);
    preferences.SetString("LastRewardTime", "yesterday");
    Launch();
    EXPECT_EQ(Tiles(), "!..");
    EXPECT_THAT(log.problems, testing::Contains(HasSubstr("unreadable")));
}

TEST_F(DailyRewardsTest, ADayWithoutATileRestartsTheCycle) {
    // After day 2 the third reward is due but has no tile, so day one is offered instead. After
    // day 3 the cycle starts again anyway.
    for (const int day : {2, 3}) {
        StoreClaim(day, 30);
        Launch(2);
        EXPECT_EQ(Tiles(), "!.");
    }
    EXPECT_TRUE(log.Has("Not enough UI elements assigned for reward day 3."));

    StoreClaim(1, 30);
    Build(3);
    // Day two is due, and its tile is emptied before the panel starts. A gap in the list must be
    // treated like a list that is too short.
    panel->dailyRewardsUI[1] = nullptr;
    Step();
    EXPECT_EQ(daily->availableReward, 1);
    EXPECT_TRUE(panel->claimbuttonParent->IsActive());

    Launch(0);
    EXPECT_TRUE(log.Has("list is empty!"));
    EXPECT_EQ(panel->GetTimeRemainingText(), "You can claim your reward!");
}

TEST_F(DailyRewardsTest, TheOpeningPopsEveryTileInAndPulsesOnlyTheOneThatIsDue) {
    // With 30 hours gone day two is due and its tile swells to 1.1. After one hour nothing is due
    // and it rests at 1.
    for (const auto& [hoursAgo, secondTile] : {std::pair{30, 1.1f}, {1, 1.0f}}) {
        StoreClaim(1, hoursAgo);
        Launch();
        auto& animation = NewObject().Add<DailyRewardUIAnimation>();
        animation.panelRoot = animation.Object();
        animation.panelCanvas = animation.Object().Add<CanvasGroup>();
        animation.dailyRewardsUI = panel;
        for (const auto& tile : panel->dailyRewardsUI) animation.dayButtons.emplace_back(tile->Object());
        const auto scales = [&] {
            const auto& tiles = animation.dayButtons;
            return Vec3{tiles[0]->LocalScale().x, tiles[1]->LocalScale().x, tiles[2]->LocalScale().x};
        };

        RunFor(0.5f);
        EXPECT_TRUE(test::Near(scales(), {1, 0, 0}, 0.01f));
        // This is 1.16 s after the start: the other tiles have popped in by now and the pulse is
        // near its peak.
        RunFor(0.2f + 0.46f);
        EXPECT_TRUE(test::Near(scales(), {1, secondTile, 1}, 0.01f));
    }
}

TEST(RewardTableTest, RefusesAnEmptyCycleAndAnAmountThatCannotBeDoubled) {
    const auto errorOf = [](const char* text) {
        return test::AssetErrorOf([&] { ReadRewards(JsonReader::Parse(text, "daily.json")); });
    };
    EXPECT_THAT(errorOf(R"({"rewards": []})"), HasSubstr("daily.json"));
    // 2,000,000,000 fits into a 32-bit int, but its double does not, so the table is refused on
    // loading. The error has to name the exact entry.
    EXPECT_THAT(errorOf(R"({"rewards": [{"unit": "Coins", "reward": 2000000000, "sprite": ""}]})"),
                HasSubstr("rewards[0].reward"));
}

}  // namespace
}  // namespace game
