/*
 * Plays the fishing level from the walk onto the pier to the catch standing in a home slot.
 * GoToPierWithRod, CastAndWaitForBite and Reel are meant to run in that order, since each waits
 * for or relies on the prompt or phase the one before it leads to. The fishing controller's state
 * tells the phase, the rod controller shows which rod and line are visible, and the bases show
 * what arrived. However an attempt ends, ExpectFreeToWalkAway checks that nothing of it still
 * holds the player.
 */
#include "engine/animation/Animator.h"
#include "game/ads/InterstitialAdsScheduler.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/fishing/FishingModeController.h"
#include "game/fishing/FishingRodController.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PoseLayers.h"
#include "play/PlayTest.h"
#include "support/DrawnTriangles.h"

namespace {

using namespace engine;
using namespace game;
using Phase = FishingModeController::State;

class FishingPlayTest : public test::PlayTest {
protected:
    static BaseController& Home() { return *GameManager::Instance->playerBases->at(0); }
    Phase Now() const { return The<FishingModeController>().state; }
    bool IsRodShown(int id) const {
        // Rod ids count from 1 and the list from 0, so id 4 looks at entry 3.
        return The<FishingRodController>().fishingRodObject[id - 1]->IsActiveInHierarchy();
    }
    bool IsLineShown() const { return The<FishingRodController>().GetSpawnPoint()->IsActiveInHierarchy(); }

    // A failed ASSERT leaves only this helper, not the test that called it. Callers wrap it in
    // ASSERT_NO_FATAL_FAILURE so that they stop as well.
    void GoToPierWithRod() {
        ASSERT_TRUE(WalkTo(Named("FishingSpot")));
        // The button is a toggle: tapped with the rod already out, it would put it away. This
        // check lets the helper be called again between attempts.
        if (Now() == Phase::Off) Tap("RodToggle");
        ASSERT_TRUE(RunUntil([&] { return IsOnScreen("Cast"); }, 2));
    }

    void CastAndWaitForBite() {
        ASSERT_TRUE(RunUntil([&] { return IsOnScreen("Cast"); }, 2));
        Tap("Cast");
        ASSERT_TRUE(RunUntil([&] { return IsOnScreen("TapToReel"); }, 3));
    }

    // Taps at an even rate until the phase changes, and does nothing if the fish has not bitten
    // yet. The time of the next tap is fixed before tapping, so steps spent in Tap count towards
    // the gap: 2.5 taps per second gives one every 0.4 seconds. The slack of 0.01 keeps a rounding
    // error in the clock from adding a whole extra step.
    void Reel(float tapsPerSecond) {
        while (Now() == Phase::Tapping) {
            const double next = GetWorld().GetTime().now + 1 / tapsPerSecond;
            Tap("TapToReel");
            while (Now() == Phase::Tapping && GetWorld().GetTime().now < next - 0.01) Step();
        }
    }

    void ExpectFreeToWalkAway() {
        RunFor(1.2f);
        EXPECT_FALSE(IsLineShown());
        EXPECT_EQ(Player().Get<Animator>()->StateName(pose::kRod), "FishingIdle");
        for (const char* name : {"CancelFishing", "TapToReel", "TapBar"})
            EXPECT_FALSE(IsOnScreen(name)) << name;
        for (const char* name : {"RodToggle", "BackToBase", "OpenShop", "Jump"}) {
            EXPECT_TRUE(Driver().CanTouch(name));
        }
        // The walk proves that movement is back, and it ends far enough from the pier for the cast
        // prompt to be gone.
        EXPECT_TRUE(WalkTo({0, 0, 10}));
        EXPECT_FALSE(IsOnScreen("Cast"));
    }

    // Lists names in slot order and skips empty slots, so a gap between two gizmits does not show
    // in the result.
    static std::vector<std::string> NamesIn(const BaseController& base) {
        std::vector<std::string> names;
        for (const auto& slot : base.slots) {
            if (slot->currentGizmit) names.push_back(slot->currentGizmit->displayName);
        }
        return names;
    }
};

TEST_F(FishingPlayTest, TheTappingEarnsItsTierAndEachCatchWalksIntoASlot) {
    StartIn(scenes::kFishingLevel);
    ASSERT_NO_FATAL_FAILURE(GoToPierWithRod());
    // The rates rise from one tap per second to seven. Four attempts are made, while three names
    // are expected once the third slot is filled.
    for (const float tapsPerSecond : {1.0f, 2.5f, 3.6f, 7.0f}) {
        ASSERT_NO_FATAL_FAILURE(CastAndWaitForBite());
        EXPECT_TRUE(IsLineShown());
        Reel(tapsPerSecond);
    }
    // A catch has to walk home first, so the slot is given up to 20 seconds to fill.
    ASSERT_TRUE(RunUntil([&] { return Home().slots[2]->HoldsGizmit(); }, 20));
    EXPECT_EQ(NamesIn(Home()), (std::vector<std::string>{"Zestling", "Toastle", "Capwick"}));
    ExpectFreeToWalkAway();
    EXPECT_EQ(log.problems, std::vector<std::string>{});
}

TEST_F(FishingPlayTest, KeysAloneFishAndNeitherThePauseNorAnOfferCostsTheCatch) {
    StartIn(scenes::kFishingLevel);
    ASSERT_TRUE(WalkTo(Named("FishingSpot")));
    // The digit takes out the rod and F casts it, so no button is touched on the way to the bite.
    Driver().TapKey(Key::Digit4);
    Driver().TapKey(Key::F);
    // Passes the time until the bite with a walking key held down, which must not break off the
    // attempt.
    HoldKey(Key::S, 2.6f);
    ASSERT_EQ(Now(), Phase::Tapping);
    EXPECT_TRUE(The<InterstitialAdsScheduler>().isGameplayBusy);

    Driver().TapKey(Key::Escape);
    // Eight seconds go by between the Escape that pauses and the one that resumes. The reeling has
    // to be waiting unchanged, so that the twenty taps can still land the catch.
    RunFor(8);
    Driver().TapKey(Key::Escape);
    for (int i = 0; i < 20; ++i) Driver().TapKey(Key::F);
    EXPECT_TRUE(ScreenShows("You caught Capwick! It's off to your home."));
    ExpectFreeToWalkAway();
}

/// The rope along the pier is low, and what holds the player on the pier stands high over it: a jump at
/// any of its edges meets something drawn.
TEST_F(FishingPlayTest, WhatHoldsThePlayerOnThePierIsDrawnAsHighAsAJumpReaches) {
    constexpr float kChest = 2.5f;  ///< Of a player at the top of a jump, in metres.
    StartIn(scenes::kFishingLevel);
    const Vec3 spot = Named("FishingSpot").Position();
    const std::vector<test::Triangle> drawn = test::TrianglesAtHeight(GetWorld(), kChest);
    const struct {
        const char* edge;
        Vec3 from, to;  ///< From the deck out over the water, from the spot.
    } edges[] = {{"the end", {0, kChest, 1}, {0, kChest, 5}},
                 {"the head's side", {-9, kChest, -4}, {-13, kChest, -4}},
                 {"the neck's side", {2.5f, kChest, -16}, {6.5f, kChest, -16}}};
    // Each line runs 4 metres outwards, for example from z = 1 to z = 5 at the end of the pier. If
    // it crosses no triangle, the player would be stopped there by something that cannot be seen.
    for (const auto& [edge, from, to] : edges) {
        EXPECT_TRUE(test::CrossesAny(drawn, spot + from, spot + to)) << edge;
    }
}

TEST_F(FishingPlayTest, TheGoalCardNamesTheNextStepOnThePierWithTheRod) {
    StartIn(scenes::kFishingLevel);
    const auto goal = [&] {
        return ScreenShows("Take your rod to the")  ? "way"
               : ScreenShows("Cast, then tap fast") ? "cast"
                                                    : "none";
    };
    EXPECT_STREQ(goal(), "way");
    Tap("RodToggle");
    Step();
    // Having the rod is not enough: the card moves on to casting only when the player is on the
    // pier as well.
    EXPECT_STREQ(goal(), "way");
    ASSERT_NO_FATAL_FAILURE(GoToPierWithRod());
    EXPECT_STREQ(goal(), "cast");
    ASSERT_NO_FATAL_FAILURE(CastAndWaitForBite());
    EXPECT_STREQ(goal(), "cast");
    Tap("CancelFishing");
    // Puts the rod away while still on the pier, which must bring the first hint back.
    Tap("RodToggle");
    Step();
    EXPECT_STREQ(goal(), "way");
}

TEST_F(FishingPlayTest, HoweverAnAttemptIsBrokenOffThePlayerIsFree) {
    StartIn(scenes::kFishingLevel);
    // Only the first can be reached while the line is out; the others stand for whatever else might do it.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"cancel", [&] { Tap("CancelFishing"); }},
        {"snap home", [] { GameManager::Instance->OnSnapToHome(); }},
        {"another item", [] { GameManager::Instance->ToggleBaseBall(); }}};
    for (const auto& [name, end] : endings) {
        // Breaks off once shortly after the cast and once after 3 seconds, by when the line has
        // had time for a bite: the keys test above is already reeling after 2.6. Fixed times are
        // used so that the break need not fall on a prompt.
        for (const float seconds : {0.55f, 3.0f}) {
            SCOPED_TRACE(fmt::format("{} after {} s", name, seconds));
            ASSERT_NO_FATAL_FAILURE(GoToPierWithRod());
            Tap("Cast");
            RunFor(seconds);
            end();
            ExpectFreeToWalkAway();
            // The endings may differ in whether the rod stays in hand. What counts is that the
            // visible rod agrees with what the player is said to hold.
            EXPECT_EQ(IsRodShown(1), The<PlayerActionMaster>().hasFishingRod);
        }
    }
    // Covers all six attempts, three endings at two moments each: none of them may pay out.
    EXPECT_FALSE(log.Has("Fishing Reward"));
}

TEST_F(FishingPlayTest, TheRodInHandFollowsTheShopAndGivesWayToAGizmit) {
    StartIn(scenes::kFishingLevel);
    ASSERT_NO_FATAL_FAILURE(GoToPierWithRod());
    // Changes the rod in the save record while rod 1 is in hand. The visible rod must have
    // followed by the time of the bite.
    Record().fishingrodKey = 4;
    ASSERT_NO_FATAL_FAILURE(CastAndWaitForBite());
    EXPECT_TRUE(IsRodShown(4) && !IsRodShown(1));
    Reel(8);

    Step();
    Tap("BackToBase");
    BaseSlot& slot = *Home().slots[0];
    ASSERT_TRUE(RunUntil([&] { return slot.HoldsGizmit(); }, 20));
    // The new rod changes the catch too, not just the model: the tests with rod 1 bring home other
    // names.
    EXPECT_EQ(slot.currentGizmit->displayName, "Emberoo");
    ASSERT_TRUE(WalkTo(slot.Object()));
    // Picking up the gizmit needs the hands, so the rod must vanish and fishing must be off
    // without a tap on the rod button.
    Tap("Interact");
    EXPECT_EQ(Now(), Phase::Off);
    EXPECT_FALSE(IsRodShown(4));
}

TEST_F(FishingPlayTest, ThePortalLeadsToThePierWithTheRodStillInHand) {
    StartIn(scenes::kFishingLevel);
    Tap("RodToggle");
    // Stops a little in front of the portal, so that the short walk back with S leads into it.
    ASSERT_TRUE(WalkTo(Named("PortalHome").Position() + kForward * 5.0f, 0.5f));
    HoldKey(Key::S, 0.6f);
    ASSERT_LT(glm::distance(Player().Position(), Named("FishingSpot").Position()), 12);
    EXPECT_TRUE(IsRodShown(1));
    ASSERT_NO_FATAL_FAILURE(GoToPierWithRod());
    CastAndWaitForBite();
}

/// The lake has no rivals, so its save forgets theirs: they begin anew, as on a first run.
TEST_F(FishingPlayTest, AFullHomeIsWholeAfterASaveInEitherLevelAndTheRivalsRestock) {
    const std::vector<std::string> names = {
        "Zestling", "Puddlepip", "Toastle", "Mossbun",  "Capwick", "Cactoodle", "Jellamp", "Teapuff",
        "Boltbeak", "Moonwhal",  "Emberoo", "Regalump", "Toastle", "Zestling",  "Emberoo", "Jellamp"};
    GameSaveData save = ReturningPlayer();
    // Refers to the list inside the saved base, so no further base may be added to the save while
    // it is in use. The slot reference in the loop is fetched anew each turn because adding a slot
    // can move the earlier ones.
    auto& slots = save.playerBases.emplace_back().slots;
    for (const std::string& name : names) {
        SavedSlotData& slot = slots.emplace_back();
        slot.filled = true;
        slot.gizmitName = name;
        slot.storedCash = 1'000'000;
    }

    StartIn(scenes::kDayLevel, save);
    // Goes to the lake and back, so the home passes through a save made in each level. The sixteen
    // names are compared in order, which also catches two gizmits that changed places.
    for (const char* scene : {scenes::kFishingLevel, scenes::kDayLevel}) {
        Tap("Pause");
        Tap("SwitchMode");
        ASSERT_TRUE(WaitForScene(scene));
        EXPECT_EQ(NamesIn(Home()), names) << scene;
        // At least, not exactly, because the slots go on earning while the level runs.
        EXPECT_GE(Home().slots.back()->storedCash, 1'000'000);
    }
    const BaseController& den = *GameManager::Instance->enemyBases->at(0);
    EXPECT_TRUE(RunUntil([&] { return NamesIn(den).size() == den.slots.size(); }));
}

}  // namespace
