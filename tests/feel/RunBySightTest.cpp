#include <fmt/core.h>

#include <charconv>
#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchStick.h"
#include "engine/ui/Ui.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerHitReaction.h"
#include "game/tsunami/TsunamiBox.h"
#include "soak/Bot.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr float kGlance = 0.25f;     ///< Seconds between two looks at the screen while running for it.
constexpr float kHop = 0.5f;         ///< Seconds of walking towards a box before the next look.
constexpr int kMostSwings = 20;      ///< At one box, for the hardest.
constexpr float kSwingGap = 0.6f;    ///< Seconds.
constexpr float kReachOfBox = 2.2f;  ///< Metres, from which a swing lands.
constexpr PointerId kNoFinger = -1;

/// A newcomer at the start speed who goes for the boxes of the run and, whenever the banner warns of a
/// wave, runs the way the screen shows until it stops warning, or says that it is safe. What it knows of the
/// waves and the places out of their way is only what is drawn: the banner, its distance and the way to
/// safety.
class RunBySight : public Bot, public testing::WithParamInterface<std::uint64_t> {
protected:
    void SetUp() override {
        seed = GetParam();
        StartIn(scenes::kDayLevel, ReturningPlayer());
        ASSERT_EQ(Record().playerspeed, GameSaveData{}.playerspeed);
        referee.Watch(GetWorld());
        draws = Random{GetParam()};
    }

    bool Warned() const { return IsOnScreen("WaveWarning"); }

    /// The metres that the banner reads, if it reads any.
    std::optional<int> BannerMetres() const {
        const SceneObject* banner = Driver().FindOnScreen("WaveWarning");
        const Text* caption = banner ? banner->GetInChildren<Text>() : nullptr;
        if (!caption) return std::nullopt;
        const std::string& text = caption->GetText();
        const auto digit = text.find_first_of("0123456789");
        int metres = 0;
        if (digit == std::string::npos ||
            std::from_chars(text.data() + digit, text.data() + text.size(), metres).ec != std::errc{})
            return std::nullopt;
        return metres;
    }

    /// Which way the screen says to run, as a direction on the screen, if it says any: along the trail, or
    /// else towards the beacon.
    std::optional<Vec2> SeenWay() const {
        if (const auto way = DrawnWayToSafety()) return way;
        const SceneObject& beacon = Named("SafetyBeacon");
        const auto mark = OnScreen(beacon.Position()), feet = OnScreen(Player().Position());
        if (!beacon.IsActiveInHierarchy() || !mark || !feet || glm::distance(*mark, *feet) < 1)
            return std::nullopt;
        return glm::normalize(*mark - *feet);
    }

    bool Alerted() const { return Warned() || IsOnScreen("WaveSafe"); }

    /// Pushes the stick along a direction on the screen, with the thumb left on it.
    void Push(Vec2 way, float seconds) {
        if (finger == kNoFinger) {
            LetGoOfTheStick();
            finger = Driver().Press("Stick");
            offset = Vec2{0};
        }
        const float fullTilt = The<TouchStick>().radius * CanvasScale(GetWorld().Use<Input>().ScreenSize());
        const Vec2 wanted = way * fullTilt;
        Driver().Move(finger, wanted - std::exchange(offset, wanted));
        RunFor(seconds);
    }

    void Lift() {
        if (finger != kNoFinger) Driver().Lift(std::exchange(finger, kNoFinger));
    }

    /// Runs the way shown while the banner warns, and stands where the screen stops showing one.
    void HeedTheWarning() {
        LetGoOfTheStick();
        ++warnings;
        if (const auto metres = BannerMetres()) nearestRead = std::min(nearestRead, *metres);
        std::optional<Vec2> way;  // Out of sight, as when the camera is pressed to a wall, it is what it was.
        while (Alerted() && !HasFailure()) {
            if (!Driver().CanTouch("Stick")) {
                Lift();
                Settle();
                continue;
            }
            if (const auto seen = SeenWay()) way = seen;
            if (IsOnScreen("WaveSafe")) way.reset();
            if (way) {
                Push(*way, kGlance);
            } else {
                Lift();
                RunFor(kGlance);
            }
        }
        Lift();
    }

    /// Breaks the box, minding the banner all along. False when it did not.
    bool Break(TsunamiBox& box) {
        const Ref<SceneObject> site = box.Object();
        for (int swings = 0; site && site->IsActive() && swings < kMostSwings && !HasFailure();) {
            if (Alerted()) {
                HeedTheWarning();
            } else if (!Driver().CanTouch("Stick")) {
                LetGoOfTheStick();
                Settle();
            } else if (glm::distance(Flattened(Player().Position()), Flattened(site->Position())) >
                       kReachOfBox) {
                std::ignore = WalkOnTowards(*site, kReachOfBox * 0.9f, kHop);
            } else {
                LetGoOfTheStick();
                if (!Hands().hasBaseBallBat) TryTap("BatToggle");
                Driver().TapKey(Key::F);
                RunFor(kSwingGap);
                ++swings;
            }
            if (referee.SecondsWatched() > end) break;
        }
        LetGoOfTheStick();
        return site && !site->IsActive();
    }

    TsunamiBox* AnyStandingBox() {
        std::vector<TsunamiBox*> standing;
        for (TsunamiBox* box : GetWorld().FindAll<TsunamiBox>()) {
            if (box->Object().IsActiveInHierarchy()) standing.push_back(box);
        }
        return standing.empty() ? nullptr : standing[draws.IndexIn(standing)];
    }

    Random draws{0};
    double end = 0;
    int warnings = 0;
    int nearestRead = 1000;
    PointerId finger = kNoFinger;
    Vec2 offset{0};
};

TEST_P(RunBySight, AtTheStartSpeedTakesNoWaveHitInTenMinutes) {
    constexpr double kMinutes = 10;
    end = kMinutes * 60;
    int boxes = 0;
    while (referee.SecondsWatched() < end && !HasFailure()) {
        Settle();
        if (TsunamiBox* box = AnyStandingBox()) {
            boxes += Break(*box);
        } else {
            RunFor(1);
        }
    }
    const int hits = WaveHits();
    fmt::print("run by sight: {} min, {} wave hits, {} boxes\n", kMinutes, hits, boxes);
    fmt::print("  {} warnings heeded, the nearest read {} m, {} knock-downs in all\n", warnings, nearestRead,
               KnockDowns());
    EXPECT_GT(boxes, 10);
    EXPECT_EQ(hits, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RunBySight, testing::Values(1, 2, 3, 4, 5, 6, 7, 8));

}  // namespace
}  // namespace test
