#include "engine/ui/Ui.h"
#include "game/fishing/FishingModeController.h"
#include "game/fishing/TapFillBar.h"
#include "game/player/PlayerActionMaster.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using Phase = FishingModeController::State;

enum class Device { Keyboard, Mouse, Finger };

constexpr Device kDevices[] = {Device::Keyboard, Device::Mouse, Device::Finger};
/// The frame times of screens from ten to 144 frames a second.
constexpr float kFrames[] = {1 / 10.0f, 1 / 30.0f, 1 / 60.0f, 1 / 144.0f};

std::string NameOf(Device device) {
    switch (device) {
        case Device::Keyboard: return "keyboard";
        case Device::Mouse: return "mouse";
        case Device::Finger: return "finger";
    }
    return "";
}

/// Every press of a quick player, made between two frames of a slow or a fast screen.
class PressTest : public PlayTest {
protected:
    /// Taps the control `name`, or its key, `taps` times before the next frame of `frame` seconds, and runs
    /// it.
    void TapWithinFrame(Device device, Key key, std::string_view name, int taps, float frame) {
        Input& input = GetWorld().Use<Input>();
        const Vec2 centre = GetWorld().Use<Ui>().ScreenBoxOf(*Driver().FindOnScreen(name)).value().Centre();
        for (int i = 0; i < taps; ++i) {
            if (device == Device::Keyboard) {
                input.PressKey(key);
                input.ReleaseKey(key);
            } else {
                const PointerId pointer = device == Device::Mouse ? kMousePointer : ++fingers;
                input.PressPointer(pointer, centre);
                input.ReleasePointer(pointer, centre);
            }
        }
        GetWorld().Step(frame);
    }

    /// Presses a key again 0.04 s later with no release between, as a platform that folds a quick release
    /// into the next press reports two taps.
    void TapTwiceWithoutRelease(Key key, float frame) {
        Input& input = GetWorld().Use<Input>();
        input.PressKey(key);
        GetWorld().Step(frame);
        for (float waited = frame; waited < 0.04f - 1e-4f; waited += frame) GetWorld().Step(frame);
        input.PressKey(key);
        GetWorld().Step(frame);
        input.ReleaseKey(key);
        GetWorld().Step(frame);
    }

    /// Presses the control `name` `presses` times, each finger landing while the one before still holds it,
    /// as two thumbs take turns, a frame of `frame` seconds apart.
    void PressOverlapping(std::string_view name, int presses, float frame) {
        Input& input = GetWorld().Use<Input>();
        const Vec2 centre = GetWorld().Use<Ui>().ScreenBoxOf(*Driver().FindOnScreen(name)).value().Centre();
        PointerId holding = 0;
        for (int i = 0; i < presses; ++i) {
            const PointerId next = ++fingers;
            input.PressPointer(next, centre);
            GetWorld().Step(frame);
            if (holding != 0) input.ReleasePointer(holding, centre);
            GetWorld().Step(frame);
            holding = next;
        }
        input.ReleasePointer(holding, centre);
        GetWorld().Step(frame);
    }

    Phase FishingNow() const { return The<FishingModeController>().state; }

    PointerId fingers = 0;
};

TEST_F(PressTest, EveryTapFillsTheBarAtAnyFrameRate) {
    StartIn(scenes::kFishingLevel);
    ASSERT_TRUE(WalkTo(Named("FishingSpot")));
    Driver().TapKey(Key::Digit4);
    const TapFillBar& bar = The<TapFillBar>();

    for (const float frame : kFrames) {
        SCOPED_TRACE(fmt::format("{:.0f} frames a second", 1 / frame));
        ASSERT_TRUE(RunUntil([&] { return FishingNow() == Phase::Ready && IsOnScreen("Cast"); }, 3));
        Tap("Cast");
        ASSERT_TRUE(RunUntil([&] { return FishingNow() == Phase::Tapping; }, 4));

        // The bar drains by itself in each frame, and clamps at empty only before the first tap.
        const auto tapsIn = [&](const std::function<void()>& play, int frames) {
            const float before = bar.NormalizedValue();
            play();
            const float drained = bar.decayPerSecond * frame * static_cast<float>(frames);
            return std::lround((bar.NormalizedValue() - before + drained) / bar.addPerTap);
        };
        for (const Device device : kDevices) {
            for (const int taps : {1, 2}) {
                EXPECT_EQ(tapsIn([&] { TapWithinFrame(device, Key::F, "TapToReel", taps, frame); }, 1), taps)
                    << taps << " by " << NameOf(device);
            }
        }
        const int frames = 3 + static_cast<int>(std::ceil(0.04f / frame - 1e-3f));
        EXPECT_EQ(tapsIn([&] { TapTwiceWithoutRelease(Key::F, frame); }, frames), 2)
            << "with a folded release";
        const int taps = tapsIn([&] { PressOverlapping("TapToReel", 3, frame); }, 7);
        EXPECT_EQ(taps, 3) << "by two fingers in turn";
        Tap("CancelFishing");
    }
}

TEST_F(PressTest, EveryTapSwingsAtAnyFrameRate) {
    StartIn(scenes::kDayLevel);
    Driver().TapKey(Key::Digit1);
    int swings = 0;
    PlayerActionMaster::OnHitRecord.Add(The<PlayerActionMaster>(), [&swings] { ++swings; });

    for (const float frame : kFrames) {
        SCOPED_TRACE(fmt::format("{:.0f} frames a second", 1 / frame));
        for (const Device device : kDevices) {
            for (const int taps : {1, 2}) {
                swings = 0;
                TapWithinFrame(device, Key::F, "SwingBat", taps, frame);
                EXPECT_EQ(swings, taps) << taps << " by " << NameOf(device);
            }
        }
        swings = 0;
        TapTwiceWithoutRelease(Key::F, frame);
        EXPECT_EQ(swings, 2) << "with a folded release";
        swings = 0;
        PressOverlapping("SwingBat", 11, frame);
        EXPECT_EQ(swings, 11) << "by two fingers in turn";
    }
}

TEST_F(PressTest, EveryTapJumpsAtAnyFrameRate) {
    StartIn(scenes::kDayLevel);
    RunFor(0.5f);
    for (const float frame : kFrames) {
        SCOPED_TRACE(fmt::format("{:.0f} frames a second", 1 / frame));
        for (const Device device : kDevices) {
            for (const int taps : {1, 2}) {
                const float ground = Player().Position().y;
                float highest = ground;
                TapWithinFrame(device, Key::Space, "Jump", taps, frame);
                for (float t = 0; t < 1.5f; t += frame) {
                    GetWorld().Step(frame);
                    highest = std::max(highest, Player().Position().y);
                }
                EXPECT_GT(highest, ground + 1) << taps << " by " << NameOf(device);
            }
        }
    }
}

/// A slow device takes a long first frame in a new scene, so that a panel which opens at once is up by the
/// time the taps made on the screen before reach the game.
TEST_F(PressTest, ATapMadeOnTheLoadingScreenReachesNoButtonOfTheMenuThatFollows) {
    Boot();
    ASSERT_TRUE(RunUntil([&] { return GetWorld().SceneName() == scenes::kMainMenu; }, 20));
    // Where the daily panel will offer the doubled claim, which starts a video.
    const Vec2 spot{805, 144};
    Input& input = GetWorld().Use<Input>();
    input.PressPointer(kMousePointer, spot);
    input.ReleasePointer(kMousePointer, spot);
    for (int i = 0; i < 4; ++i) GetWorld().Step(0.2f);

    EXPECT_FALSE(log.Has("Reward Mediation Show Call"));
    ASSERT_TRUE(Driver().CanTouch("ClaimDouble"));
    EXPECT_TRUE(GetWorld().Use<Ui>().ScreenBoxOf(Named("ClaimDouble")).value().Contains(spot));
    Tap("ClaimDouble");
    EXPECT_TRUE(log.Has("Reward Mediation Show Call"));
}

/// The card that asked for consent gives way to the menu, whose daily panel opens where the player's finger
/// is already on its way down.
TEST_F(PressTest, ATapJustAsTheDailyPanelOpensStartsNoVideo) {
    Boot();
    ASSERT_TRUE(RunUntil([&] { return IsOnScreen("ClaimDouble"); }, 20));
    RunFor(0.1f);
    const Vec2 spot =
        GetWorld().Use<Ui>().ScreenBoxOf(*Driver().FindOnScreen("ClaimDouble")).value().Centre();
    Input& input = GetWorld().Use<Input>();
    input.PressPointer(kMousePointer, spot);
    input.ReleasePointer(kMousePointer, spot);
    RunFor(1);

    EXPECT_FALSE(log.Has("Reward Mediation Show Call"));
    Tap("ClaimDouble");
    EXPECT_TRUE(log.Has("Reward Mediation Show Call"));
}

}  // namespace
}  // namespace test
