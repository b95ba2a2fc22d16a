#include <fmt/core.h>

#include "engine/physics/RigidBody.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseLockController.h"
#include "game/bases/BaseSlot.h"
#include "game/gizmits/Gizmit.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerUtilityScript.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr float kDecideShort = 1;           ///< Metres before the middle at which the player means to stop.
constexpr float kReactionSeconds = 0.1f;    ///< From that moment to the thumb leaving the stick.
constexpr float kLongestRunSeconds = 5;     ///< Across the home or along a lane.
constexpr float kStillSpeed = 0.05f;        ///< Metres per second.
constexpr float kSlotPadRadius = 1.7f;      ///< As drawn: one stands on it within this of its middle.
constexpr float kLockPadRadius = 2;         ///< The same.
constexpr float kLaneReach = 3;             ///< Within which the pick-up button shows.
constexpr float kBriskStartSeconds = 0.3f;  ///< To nine tenths of the run speed, from the stick's tilt.

/// Where a run begins, in the home's own frame: at its gate, where the player appears, and at the back.
constexpr struct {
    const char* name;
    Vec3 at;
} kStarts[] = {{"entry", {0, 0, 10}}, {"spawn", {0, 0, 2}}, {"aisle", {0, 0, -10}}};

/// Slots that lie ahead, aside and across the home from those starts.
constexpr std::size_t kAimedSlots[] = {0, 5, 10};

/// A newcomer at the start speed who runs for a spot as people do: the stick full over towards it, a
/// decision to stop on seeing the body a metre short of its middle, and the thumb off a reaction later.
/// Where the body comes to rest is the figure; the screen's frame time is the parameter.
class Arrival : public PlayTest, public testing::WithParamInterface<float> {
protected:
    struct Stop {
        std::string what;
        float miss = 0;   ///< Metres from the middle aimed for.
        float slide = 0;  ///< Metres from where the body was seen as the thumb lifted.
        bool on = false;
    };

    void SetUp() override {
        GameSaveData save = ReturningPlayer();
        // Something to carry to the slots aimed for, on a slot that is none of them.
        save.playerBases = {{.slots = {{}, {.filled = true, .gizmitName = "Zestling", .owner = 1}}}};
        save.playercapacity = PlayerUtilityScript::MaxCapacity;  // Room for each lane gizmit run at.
        StartIn(scenes::kDayLevel, save);
        ASSERT_EQ(Record().playerspeed, GameSaveData{}.playerspeed);
        Driver().frameSeconds = GetParam();
    }

    static BaseController& Home() { return *GameManager::Instance->playerBases->front(); }
    static PlayerActionMaster& Hands() { return *GameManager::Instance->playerActionMaster; }
    float FrameRate() const { return 1 / GetParam(); }
    Vec3 HorizontalVelocity() const { return Flattened(Player().Get<RigidBody>()->velocity); }

    void Frame() { GetWorld().Step(GetParam()); }

    void StandAt(Vec3 position) {
        Player().SetWorldPose({position});
        Player().Get<RigidBody>()->velocity = kZero;
        RunFor(0.3f);
    }

    /// Runs from where the player stands for `goal` and lets go as above, until the body rests. A run that
    /// never came near the goal misses it by a mile.
    Stop RunAt(const std::function<Vec3()>& goal) {
        const auto gap = [&] { return Flattened(goal() - Player().Position()); };
        const PointerId finger = Driver().Press("Stick");
        Vec2 tilt{0};
        float decided = -1;  // Seconds into the run; below zero while still running.
        for (float run = 0; run < kLongestRunSeconds; run += GetParam()) {
            if (decided < 0 && glm::length(gap()) <= kDecideShort) decided = run;
            if (decided >= 0 && run - decided >= kReactionSeconds - 1e-4f) break;
            // Steered until the decision; then the thumb stays where it was until it lifts.
            const Vec2 wanted = decided < 0 ? FullTiltTowards(Normalized(gap())) : tilt;
            Driver().Move(finger, wanted - std::exchange(tilt, wanted));
        }
        const Vec3 letGo = Player().Position();
        Driver().Lift(finger);
        if (decided < 0) return {.miss = 1609};
        for (float settle = 0; settle < 2 && glm::length(HorizontalVelocity()) > kStillSpeed;
             settle += GetParam()) {
            Frame();
        }
        return {.miss = glm::length(gap()), .slide = glm::length(Flattened(Player().Position() - letGo))};
    }

    Stop RunForSpot(const char* from, const SceneObject& spot, float radius) {
        const Ref<const SceneObject> target{spot};
        Stop stop = RunAt([target] { return target->Position(); });
        stop.what = fmt::format("{} to {}", from, spot.name);
        stop.on = stop.miss <= radius;
        return stop;
    }

    /// Picks up the gizmit from whichever slot of the home holds it.
    void TakeTheGizmit() {
        for (const Ref<BaseSlot>& slot : Home().slots) {
            if (!slot->HoldsGizmit()) continue;
            StandAt(slot->Object().Position());
            Tap("Interact");
            return;
        }
    }

    static void Print(const std::string& title, const std::vector<Stop>& stops) {
        fmt::print("{}\n", title);
        for (const Stop& stop : stops)
            fmt::print("  {:<24} {:5.2f} m, slid {:4.2f} m{}\n", stop.what, stop.miss, stop.slide,
                       stop.on ? "" : "  off");
    }

    static int CountOn(const std::vector<Stop>& stops) {
        return static_cast<int>(std::ranges::count_if(stops, &Stop::on));
    }

    static float Farthest(const std::vector<Stop>& stops) {
        return std::ranges::max(stops, {}, &Stop::miss).miss;
    }

    static float LongestSlide(const std::vector<Stop>& stops) {
        return std::ranges::max(stops, {}, &Stop::slide).slide;
    }
};

TEST_P(Arrival, APlayerWhoLetsGoOnTheLastMetreStopsOnThePadOrSlotAimedFor) {
    const SceneObject& home = Home().Object();
    const SceneObject& lockPad = The<BaseLockController>().Object();
    std::vector<Stop> stops;
    for (const auto& [from, at] : kStarts) {
        StandAt(home.ToWorld(at));
        stops.push_back(RunForSpot(from, lockPad, kLockPadRadius));
        for (const std::size_t slot : kAimedSlots) {
            StandAt(home.ToWorld(at));
            stops.push_back(RunForSpot(from, Home().slots[slot]->Object(), kSlotPadRadius));
        }
    }
    Print(fmt::format("empty-handed at {:.0f} frames a second: {} of {} on, {:.2f} m the farthest, {:.2f} m "
                      "the longest slide",
                      FrameRate(), CountOn(stops), stops.size(), Farthest(stops), LongestSlide(stops)),
          stops);
    EXPECT_EQ(CountOn(stops), stops.size());
}

TEST_P(Arrival, AGizmitCarriedToTheSlotAimedForGoesInThatSlot) {
    const SceneObject& home = Home().Object();
    std::vector<Stop> stops;
    int misplaced = 0;
    for (const auto& [from, at] : kStarts) {
        for (const std::size_t index : kAimedSlots) {
            TakeTheGizmit();
            ASSERT_TRUE(Hands().IsCarrying());
            const BaseSlot& slot = *Home().slots[index];
            StandAt(home.ToWorld(at));
            stops.push_back(RunForSpot(from, slot.Object(), kSlotPadRadius));
            Tap("Interact");
            ASSERT_FALSE(Hands().IsCarrying()) << stops.back().what;
            misplaced += !slot.HoldsGizmit();
        }
    }
    Print(fmt::format("carrying at {:.0f} frames a second: {} of {} on, {:.2f} m the farthest, {:.2f} m the "
                      "longest slide, {} misplaced",
                      FrameRate(), CountOn(stops), stops.size(), Farthest(stops), LongestSlide(stops),
                      misplaced),
          stops);
    EXPECT_EQ(CountOn(stops), stops.size());
    EXPECT_EQ(misplaced, 0);
}

TEST_P(Arrival, ARunAtAWalkingGizmitEndsWithItInReachAndThenInHand) {
    // On either lane of the town's middle.
    const auto walking = [&]() -> Gizmit* {
        for (Gizmit* gizmit : GetWorld().FindAll<Gizmit>()) {
            const Vec3 at = gizmit->Object().Position();
            if (gizmit->IsWalkingLane() && std::abs(at.x) < 20 && at.z > -20 && at.z < 0) return gizmit;
        }
        return nullptr;
    };
    std::vector<Stop> stops;
    for (int tries = 0; stops.size() < 4 && tries < 20; ++tries) {
        ASSERT_TRUE(RunUntil([&] { return walking() != nullptr; }, 20));
        const Ref<SceneObject> gizmit = walking()->Object();
        // Across the street from its lane, and a little behind it.
        const Vec3 at = gizmit->Position();
        StandAt({at.x - 4, 0, at.z < -10 ? at.z + 10 : at.z - 10});
        if (!gizmit || !gizmit->Get<Gizmit>()->IsWalkingLane()) continue;
        Stop stop = RunAt([gizmit] { return gizmit ? gizmit->Position() : kZero; });
        if (!gizmit) continue;
        stop.what = gizmit->name;
        if (IsOnScreen("PickUp")) Tap("PickUp");
        stop.on =
            stop.miss <= kLaneReach && gizmit && gizmit->Get<Gizmit>()->state == Gizmit::GizmitState::Carried;
        stops.push_back(stop);
    }
    Print(fmt::format("lane gizmits at {:.0f} frames a second: {} of {} picked up, {:.2f} m the farthest, "
                      "{:.2f} m the longest slide",
                      FrameRate(), CountOn(stops), stops.size(), Farthest(stops), LongestSlide(stops)),
          stops);
    ASSERT_EQ(stops.size(), 4);
    EXPECT_EQ(CountOn(stops), stops.size());
}

/// Stopping short must not cost the brisk start.
TEST_P(Arrival, FromAStandstillTheRunSpeedIsReachedBriskly) {
    StandAt(Home().Object().ToWorld(kStarts[2].at));
    const float runSpeed = static_cast<float>(Record().playerspeed);
    const PointerId finger = Driver().Press("Stick");
    Driver().Move(finger, FullTiltTowards(kForward));
    float seconds = GetParam();  // From the first frame that the stick is tilted.
    for (; glm::length(HorizontalVelocity()) < 0.9f * runSpeed && seconds < 2; seconds += GetParam()) {
        Driver().Move(finger, {0, 0});
    }
    Driver().Lift(finger);
    fmt::print("nine tenths of the run speed at {:.0f} frames a second after {:.3f} s\n", FrameRate(),
               seconds);
    EXPECT_LE(seconds, kBriskStartSeconds);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, Arrival, testing::Values(1 / 60.0f, 1 / 20.0f),
                         [](const auto& info) { return fmt::format("At{:.0f}fps", 1 / info.param); });

}  // namespace
}  // namespace test
