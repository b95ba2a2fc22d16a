#include <fmt/core.h>

#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerHitReaction.h"
#include "game/tsunami/TsunamiBox.h"
#include "soak/Bot.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr float kHopSeconds = 0.5f;  ///< Of walking before the bot looks round again.
constexpr float kMostShelterSeconds = 60;

/// A newcomer at the start speed who does what the goal card says, and makes for a shelter whenever a
/// wave is announced. It plays through the on-screen controls only; what it knows of the world is what a
/// player sees there.
class DangerBot : public Bot {
protected:
    void SetUp() override {
        StartIn(scenes::kDayLevel, ReturningPlayer());
        ASSERT_EQ(Record().playerspeed, GameSaveData{}.playerspeed);
        referee.Watch(GetWorld());
        lineZ = Named("RunLine").Position().z;
    }

    static BaseController& Home() { return *GameManager::Instance->playerBases->front(); }
    /// Warned of a wave, or told to stay where it is until the wave has passed.
    bool WaveWarned() const { return IsOnScreen("WaveWarning") || IsOnScreen("WaveSafe"); }
    bool IsDown() const { return The<PlayerHitReaction>().IsDown(); }

    /// Walks to `target` a hop at a time, closing what opens and sheltering from waves on the way. Between
    /// hops the thumb stays on the stick, as a player's does while looking round.
    bool GoTo(const Ref<SceneObject>& target, float tolerance, float seconds = 40) {
        const double deadline = referee.SecondsWatched() + seconds;
        while (target && !HasFailure() && referee.SecondsWatched() < deadline) {
            if (WaveWarned()) {
                LetGoOfTheStick();
                TakeShelter();
            } else if (!Driver().CanTouch("Stick")) {
                LetGoOfTheStick();
                Settle();
            } else if (WalkOnTowards(*target, tolerance, kHopSeconds)) {
                return true;
            }
        }
        LetGoOfTheStick();
        return false;
    }

    /// Where the game points while a wave is announced, and out again once nothing more is.
    void TakeShelter() {
        ++shelters;
        const Ref<SceneObject> beacon = GetWorld().SceneRoot().Find("SafetyBeacon");
        const double deadline = referee.SecondsWatched() + kMostShelterSeconds;
        while (WaveWarned() && !HasFailure() && referee.SecondsWatched() < deadline) {
            if (!Driver().CanTouch("Stick")) {
                LetGoOfTheStick();
                Settle();
            } else if (beacon && beacon->IsActiveInHierarchy() &&
                       !WalkOnTowards(*beacon, 1.5f, kHopSeconds)) {
                continue;
            }
            LetGoOfTheStick();
            RunFor(0.25f);
        }
        LetGoOfTheStick();
    }

    /// The nearest gizmit that nobody owns, on this side of the run line or beyond it.
    Gizmit* NearestFree(bool inTown) const {
        Gizmit* nearest = nullptr;
        const Vec3 here = Player().Position();
        for (Gizmit* gizmit : GetWorld().FindAll<Gizmit>()) {
            const Vec3 at = gizmit->Object().Position();
            if (gizmit->owner != Gizmit::OwnerType::None || (at.z < lineZ) != inTown) continue;
            if (!nearest || glm::distance(at, here) < glm::distance(nearest->Object().Position(), here))
                nearest = gizmit;
        }
        return nearest;
    }

    bool PickUp(const Ref<Gizmit>& gizmit) {
        if (!gizmit || !GoTo(gizmit->Object(), 1.2f, 20)) return false;
        return TryTap("PickUp") && Hands().IsCarrying();
    }

    /// Places what is carried on the nearest free pad at home. False when it did not get there.
    bool CarryHome() {
        const Ref<BaseSlot> slot = Home().FindNearestEmptySlot();
        if (!slot || !Hands().IsCarrying() || !GoTo(slot->Object(), 0.8f, 60)) return false;
        return TryTap("Interact") && slot && slot->HoldsGizmit();
    }

    /// Walks over every pad with cash on it.
    void Collect() {
        for (const auto& slot : Home().slots) {
            if (slot && slot->HoldsGizmit() && slot->storedCash > 0)
                std::ignore = GoTo(slot->Object(), 0.5f, 15);
        }
    }

    /// Takes one gizmit off its pad and sells it at the stall, to make room.
    void SellOne() {
        for (const auto& slot : Home().slots) {
            if (!slot || !slot->HoldsGizmit() || !GoTo(slot->Object(), 0.8f, 15)) continue;
            if (TryTap("Interact") && Hands().IsCarrying() && GoTo(Named("StallSellZone"), 0.8f, 30)) {
                TryTap("Sell");
            }
            return;
        }
    }

    void TownErrand() {
        Settle();
        if (!Home().HasFreeSlot()) SellOne();
        if (!Hands().IsCarrying()) std::ignore = PickUp(NearestFree(true));
        if (Hands().IsCarrying()) placed += CarryHome();
        Collect();
    }

    /// Goes for the box, or for its gizmit wherever that lies, and brings the gizmit home. False when
    /// something stopped that.
    bool BoxTry(TsunamiBox& box) {
        Settle();
        const Ref<SceneObject> site = box.Object();
        if (!prize && box.Object().IsActive()) {
            if (!GoTo(site, 2.2f, 60)) return false;
            if (!Hands().hasBaseBallBat) TryTap("BatToggle");
            for (int swings = 0; swings < 20 && box.Object().IsActive() && !HasFailure(); ++swings) {
                if (IsDown() || !GoTo(site, 2.2f, 30)) return false;
                Driver().TapKey(Key::F);
                RunFor(0.6f);
            }
            prize = NearestFree(false);
        }
        const int downs = KnockDowns();
        if (!prize) return false;
        if (Hands().carriedGizmit() != prize.Get() && !PickUp(prize)) return false;
        return CarryHome() && KnockDowns() == downs;
    }

    float lineZ = 0;
    int shelters = 0;
    int placed = 0;
    Ref<Gizmit> prize;  ///< That of the box.
};

/// Ten minutes of errands in town, each seed another.
class TownErrands : public DangerBot, public testing::WithParamInterface<std::uint64_t> {
    void SetUp() override {
        seed = GetParam();
        DangerBot::SetUp();
    }
};

TEST_P(TownErrands, AtTheStartSpeedAreKnockedDownAtMostOnceInThreeMinutes) {
    constexpr double kMinutes = 10;
    while (referee.SecondsWatched() < kMinutes * 60 && !HasFailure()) TownErrand();
    const int downs = KnockDowns();
    fmt::print("town errands: {} knock-downs and {} gizmits placed in {} minutes\n", downs, placed, kMinutes);
    EXPECT_GE(placed, 15);
    EXPECT_LE(downs, kMinutes / 3);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TownErrands, testing::Values(1, 2, 3, 4, 5, 6));

TEST_F(DangerBot, InTheRunWhoeverSheltersAtEachWarningIsNeverHitByAWave) {
    constexpr double kMinutes = 5;
    Random dice{7};
    const std::vector<TsunamiBox*> boxes = GetWorld().FindAll<TsunamiBox>();
    float farthest = 0;
    while (referee.SecondsWatched() < kMinutes * 60 && !HasFailure()) {
        Settle();
        std::ignore = GoTo(boxes[dice.IndexIn(boxes)]->Object(), 2.2f, 40);
        farthest = std::max(farthest, Player().Position().z);
    }
    const int hits = WaveHits();
    fmt::print("the run: {} of {} knock-downs by a wave, {} times sheltered, {:.0f} m the farthest\n", hits,
               KnockDowns(), shelters, farthest - lineZ);
    EXPECT_GT(shelters, 5);
    EXPECT_GT(farthest - lineZ, 400);
    EXPECT_EQ(hits, 0);
}

/// Sets out for the first box after so many seconds, to meet the waves at each moment of their round.
class FirstBox : public DangerBot, public testing::WithParamInterface<float> {};

TEST_P(FirstBox, ItsGizmitComesHomeWithinTwoTries) {
    RunFor(GetParam());
    TsunamiBox& box = *GetWorld().FindAll<TsunamiBox>().front();
    int tries = 0;
    bool home = false;
    while (!home && tries < 4 && !HasFailure()) {
        ++tries;
        home = BoxTry(box);
    }
    fmt::print(
        "the first box after {} s: {} after {} tries, {} knock-downs ({} by waves), {} times sheltered\n",
        GetParam(), home ? "home" : "not home", tries, KnockDowns(), WaveHits(), shelters);
    EXPECT_TRUE(home);
    EXPECT_LE(tries, 2);
}

INSTANTIATE_TEST_SUITE_P(Waits, FirstBox,
                         testing::Values(0.0f, 4.0f, 8.0f, 12.0f, 16.0f, 20.0f, 24.0f, 28.0f));

}  // namespace
}  // namespace test
