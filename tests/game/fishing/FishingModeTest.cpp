/*
 * Plays whole fishing attempts: cast, wait for the bite, tap the bar full or let the time run out,
 * then see what is caught. The mode moves from Ready through the wait to Tapping and Result and
 * back to Ready, or to Off when the rod is put away. A catch reserves a slot in the home at once
 * and then flies, rests and walks there on its own, so it outlives the attempt. Cast, fill and tap
 * helpers carry the common steps.
 */
#include <functional>

#include "engine/ui/Image.h"
#include "game/fishing/FishingModeController.h"
#include "game/fishing/FishingRodController.h"
#include "game/fishing/TapFillBar.h"
#include "game/player/PlayerActionMaster.h"
#include "support/TownTest.h"

namespace {

using namespace engine;
using namespace game;
using Phase = FishingModeController::State;
using Tier = FishingRewardConfig::Tier;

/// Two rods, of which only the first has rewards, and a home with one slot.
class FishingModeTest : public test::TownTest {
protected:
    static constexpr Vec3 kLineEnd{0, 0, 5};
    static constexpr Vec3 kLanding{4, 0, 1};

    FishingModeTest() {
        body.Add<PlayerActionMaster>();
        for (int i = 0; i < 2; ++i) {
            SceneObject& object = body.AddChild("Rod");
            object.AddChild("Line").AddChild("LineEnd", kLineEnd);
            rod.fishingRodObject.emplace_back(object);
        }
        rod.StowAll();
        manager.playerBases->emplace_back(home);
        bar.fillImage = bar.Object().Add<Image>();
        mode.rod = rod;
        mode.tapBar = bar;
        mode.spawnTarget = NewObject("Landing", kLanding);
        // Only key 1 has rewards, with one tier that starts at a fill of 0.1. The second rod, key
        // 2, has none.
        mode.rewardConfig.fishingRodRewards = {{1, {Tier{0.1f, Type("Catch").prefab}}}};
        Record().fishingrodKey = 1;
        // The objects get a frame to start up before the mode is switched on.
        Step();
        mode.EnableFishingMode();
    }

    void CastAndWaitForBite() {
        mode.CastRod();
        // This ends just after the bite, so nearly all the tapping time is still left.
        RunFor(2.54f);
        ASSERT_EQ(mode.state, Phase::Tapping);
    }

    void Tap(int times) {
        for (int i = 0; i < times; ++i) mode.OnTapPressed();
    }

    void FillTheBar() {
        // A fatal failure inside a helper only leaves that helper, so the macro is needed to stop
        // the caller as well.
        ASSERT_NO_FATAL_FAILURE(CastAndWaitForBite());
        // Each tap adds 0.06: 16 taps give 0.96 and 17 give 1.02, the first count that fills the
        // bar. The mode notices in the next step.
        Tap(17);
        Step();
        ASSERT_EQ(mode.state, Phase::Result);
    }

    SceneObject& body = NewObject("Player");
    FishingRodController& rod = body.Add<FishingRodController>();
    TapFillBar& bar = NewObject("Bar").Add<TapFillBar>();
    FishingModeController& mode = NewObject("Fishing").Add<FishingModeController>();
    BaseController& home = NewBase(Side::Player, 1);
};

TEST_F(FishingModeTest, AFullBarEndsTheAttemptAndTheCatchFliesRestsAndSetsOffForItsSlot) {
    ASSERT_NO_FATAL_FAILURE(FillTheBar());
    // The gap after the colon is the tier name, which is empty here.
    EXPECT_TRUE(log.Has("Fishing Reward:  | Fill: 100%"));
    EXPECT_FALSE(log.Has("Fishing State Result"));
    for (const char* sound : {"fishcast", "kidshappy", "fishpull"})
        EXPECT_EQ(sounds.Count(sound), 1) << sound;

    ASSERT_TRUE(world.Find<Gizmit>());
    const Gizmit& caught = *world.Find<Gizmit>();
    EXPECT_TRUE(test::Near(caught.Object().Position(), kLineEnd));
    EXPECT_EQ(caught.assignedSlot, home.slots[0]);
    EXPECT_EQ(caught.owner, Owner::Player);
    EXPECT_FALSE(home.HasFreeSlot());

    RunFor(0.38f);
    // Halfway between (0, 0, 5) and (4, 0, 1) is (2, 0, 3), and the arc lifts the catch 2 m above
    // that.
    EXPECT_TRUE(test::Near(caught.Object().Position(), (kLineEnd + kLanding) / 2.0f + kUp * 2.0f, 0.2f));
    // A cast during the result is ignored.
    mode.CastRod();
    EXPECT_EQ(mode.state, Phase::Result);

    RunFor(1.3f);
    EXPECT_EQ(mode.state, Phase::Ready);
    EXPECT_TRUE(test::Near(caught.Object().Position(), kLanding));
    EXPECT_FALSE(sounds.Has(caught.gizmitName));
    // The catch rests first, and its call marks the moment it sets off.
    RunFor(0.2f);
    EXPECT_TRUE(sounds.Has(caught.gizmitName));
}

TEST_F(FishingModeTest, TheBarDrainsByGameTimeAndReportsWhatIsLeft) {
    mode.CastRod();
    // Taps before the bite do not count, so the bar starts at 0.
    Tap(5);
    RunFor(2.54f);
    EXPECT_EQ(bar.NormalizedValue(), 0);

    world.SetTimeScale(0);
    Tap(9);
    RunFor(10);
    // Nine taps give 0.54. With the time scale at 0, neither the drain nor the time limit moves
    // on.
    EXPECT_NEAR(bar.fillImage->fillAmount, 0.54f, 1e-4f);

    world.SetTimeScale(1);
    RunFor(4.9f);
    EXPECT_EQ(mode.state, Phase::Tapping);
    RunFor(0.2f);
    // About five seconds of tapping time at a drain of 0.1 per second leave 0.54 - 0.5 = 0.04.
    EXPECT_TRUE(log.Has("Fishing Reward:  | Fill: 4%"));
    EXPECT_FALSE(bar.Object().IsActive());
    EXPECT_FALSE(world.Find<Gizmit>());
}

TEST_F(FishingModeTest, NothingIsCaughtWithAFullHomeOrARodWithoutRewards) {
    Record().fishingrodKey = 2;
    ASSERT_NO_FATAL_FAILURE(FillTheBar());
    EXPECT_TRUE(log.Has("Fishing Reward: None | Fill: 100%"));
    // Lets the result phase end, since the next cast is taken only in Ready.
    RunFor(1.1f);

    Record().fishingrodKey = 1;
    // Takes the only slot, so a rod with rewards still catches nothing.
    home.ReserveFreeSlot();
    ASSERT_NO_FATAL_FAILURE(FillTheBar());
    RunFor(5);
    EXPECT_EQ(Notice(), "All homes full! Buy a new home.");
    EXPECT_EQ(mode.state, Phase::Ready);
    EXPECT_FALSE(world.Find<Gizmit>());
    EXPECT_FALSE(sounds.Has("kidshappy"));
}

TEST_F(FishingModeTest, CancellingOrPuttingTheRodAwayEndsTheWaitAndTheTapping) {
    for (const auto& [end, after] : {std::pair{&FishingModeController::cancelFising, Phase::Ready},
                                     {&FishingModeController::DisableFishingMode, Phase::Off}}) {
        // One second falls in the wait for the bite, three seconds in the tapping.
        for (const float seconds : {1.0f, 3.0f}) {
            mode.EnableFishingMode();
            mode.CastRod();
            RunFor(seconds);
            // Fifteen taps reach 0.9 at most, so a full bar cannot be what ends the attempt.
            Tap(15);
            std::invoke(end, mode);
            bar.Object().SetActive(true);  // A bar that was only hidden would run on.
            RunFor(10);
            EXPECT_EQ(mode.state, after);
            EXPECT_FALSE(log.Has("Fishing Reward"));
        }
    }
}

TEST_F(FishingModeTest, ARodPutAwayJustAfterAResultStaysAwayAndTheCatchStillArrives) {
    ASSERT_NO_FATAL_FAILURE(FillTheBar());
    mode.DisableFishingMode();
    // The pending return to Ready must not overwrite Off, and the catch needs this time to reach
    // its slot.
    RunFor(2);
    EXPECT_EQ(mode.state, Phase::Off);
    EXPECT_FALSE(rod.fishingRodObject[0]->IsActive());
    EXPECT_TRUE(home.slots[0]->HoldsGizmit());
}

TEST_F(FishingModeTest, AKeyThatNamesNoRodCountsAsTheFirst) {
    // Keys start at 1, so 0 and 3 lie just outside the two rods. Taking 1 from the smallest int to
    // get an index would overflow.
    for (const int key : {0, 3, std::numeric_limits<int>::min()}) {
        Record().fishingrodKey = key;
        mode.DisableFishingMode();
        EXPECT_FALSE(rod.fishingRodObject[0]->IsActive()) << key;
        mode.EnableFishingMode();
        EXPECT_TRUE(rod.fishingRodObject[0]->IsActive()) << key;
        ASSERT_NO_FATAL_FAILURE(FillTheBar());
        EXPECT_FALSE(home.HasFreeSlot()) << key;
        // Otherwise the home would still be full on the next pass, and the check above would hold
        // without a catch.
        home.slots[0]->ClearSlot();
    }
}

}  // namespace
