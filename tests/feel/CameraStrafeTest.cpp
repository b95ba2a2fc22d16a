#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "game/player/PlayerHitReaction.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace engine;

/// In the open between the lanes and the rivals' yards, with a run's length of paving on either side.
constexpr Vec3 kStrafeStart{-45, 0, -10};
constexpr float kHoldSeconds = 2;
constexpr float kAfterSeconds = 0.5f;
constexpr float kLongFrame = 0.25f;  ///< Seconds, once a second at the uneven pace.

/// How frames come: steadily at a rate, or at that rate with one long frame each second.
struct Pace {
    float rate;
    bool longFrameEachSecond;

    std::string Name() const {
        return fmt::format("{:.0f} fps{}", rate, longFrameEachSecond ? " with a long frame each second" : "");
    }
    float FrameAfter(float elapsed) const {
        const float frame = 1 / rate;
        const bool due = longFrameEachSecond && std::floor(elapsed) != std::floor(elapsed + frame);
        return due ? kLongFrame : frame;
    }
};

struct Sidestep {
    float turned = 0;    ///< Degrees: the largest turn of the camera's heading while the key was held.
    float residual = 0;  ///< Degrees off the first heading, half a second after letting go.
    float covered = 0;   ///< Metres that the player ran.
};

/// A sideways run turns the view, and with it the way the keys move the player, only when the player
/// drags the view round.
class CameraStrafe : public PlayTest {
protected:
    static float Heading(const SceneObject& eye) {
        const Vec3 forward = Flattened(eye.Forward());
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
    static float Off(float heading, float from) { return std::abs(std::remainder(heading - from, 360.0f)); }

    Sidestep Strafe(Key key, const Pace& pace) {
        const SceneObject& eye = Camera::Main(GetWorld())->Object();
        const SceneObject& player = Player();
        const float first = Heading(eye);
        Input& input = GetWorld().Use<Input>();
        Sidestep step;
        float elapsed = 0;
        const auto frame = [&] {
            const float seconds = pace.FrameAfter(elapsed);
            const Vec3 before = player.Position();
            GetWorld().Step(seconds);
            elapsed += seconds;
            step.covered += glm::distance(Flattened(before), Flattened(player.Position()));
        };
        input.PressKey(key);
        while (elapsed < kHoldSeconds) {
            frame();
            step.turned = std::max(step.turned, Off(Heading(eye), first));
        }
        input.ReleaseKey(key);
        for (const float let = elapsed; elapsed < let + kAfterSeconds;) frame();
        step.residual = Off(Heading(eye), first);
        return step;
    }
};

TEST_F(CameraStrafe, HoldingASideKeyLeavesTheViewWhereItLooks) {
    const std::vector<Pace> paces{{5, false},   {10, false}, {30, false}, {60, false},
                                  {144, false}, {30, true},  {144, true}};
    for (const int speed : {game::GameSaveData{}.playerspeed, 50}) {
        for (const Pace& pace : paces) {
            game::GameSaveData save = ReturningPlayer();
            save.playerspeed = speed;
            StartIn(game::scenes::kDayLevel, save);
            Player().SetWorldPose({kStrafeStart});
            RunFor(2);

            for (const Key key : {Key::D, Key::A}) {
                const Sidestep step = Strafe(key, pace);
                const std::string what =
                    fmt::format("{} m/s, {}, holding {}", speed, pace.Name(), key == Key::D ? "D" : "A");
                std::printf("%s: the view turns %.2f° and stays %.2f° off; the player runs %.0f m\n",
                            what.c_str(), step.turned, step.residual, step.covered);
                EXPECT_LT(step.turned, 3) << what;
                EXPECT_LT(step.residual, 0.5f) << what;
                // Checks the measure itself: a run that was stopped short would have no speed to show.
                EXPECT_GT(step.covered, 0.75f * static_cast<float>(speed) * kHoldSeconds)
                    << what << ": the way is not open";
            }
            EXPECT_FALSE(The<game::PlayerHitReaction>().IsDown()) << speed << " m/s, " << pace.Name();
        }
    }
}

}  // namespace
}  // namespace test
