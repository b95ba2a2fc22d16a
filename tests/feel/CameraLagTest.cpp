#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerHitReaction.h"
#include "game/player/ThirdPersonCameraPro.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace engine;

/// On open paving between the lanes, so that the course crosses them but runs along neither.
constexpr Vec3 kCourseStart{0, 0, -11};
constexpr float kAspect = 16.0f / 9;
constexpr float kBodyMiddle = 0.95f;  ///< Metres above the feet: what the eye follows.
constexpr float kSettled = 0.01f;     ///< Screen heights from where the player comes to rest on screen.
constexpr float kSteadyTail = 0.3f;   ///< Seconds at the end of a leg taken as steady running.

/// A stretch of the course: the keys held throughout, and for how long.
struct Leg {
    const char* what;
    std::vector<Key> keys;
    float seconds;
};

/// Sharp turns at the run and the sprint, to either side and back the way the player came.
const std::vector<Leg> kCourse{
    {"start away", {Key::W}, 0.8f},
    {"right", {Key::D}, 0.8f},
    {"about to the left", {Key::A}, 1.6f},
    {"towards the camera", {Key::S}, 0.8f},
    {"stop", {}, 1},
    {"sprint right", {Key::Shift, Key::D}, 0.8f},
    {"sprint away", {Key::Shift, Key::W}, 0.8f},
    {"sprint about", {Key::Shift, Key::S}, 0.8f},
    {"stop after the sprint", {}, 1.5f},
};

/// How frames come: each lasts between the two, in seconds.
struct Pace {
    const char* name;
    float shortest;
    float longest;
};

/// What one run of the course showed. Lengths on screen are in screen heights.
struct Figures {
    std::vector<float> strays;  ///< For each frame, how far the player is drawn from its place at rest.
    float slowestSettle = 0;    ///< Seconds after a leg's start until the player keeps its place on screen.
    std::string slowestLeg = "none";
    float playerJudder = 0;   ///< The player's largest move on screen between two frames of steady running.
    float sceneryJudder = 0;  ///< The largest step of the view off its steady motion in such frames.
    float bend = 0;           ///< Degrees that the heading of the controls turned off its rest.
    std::string blocked;      ///< Where something came between the player and the camera's place.

    float Stray(float share) {
        std::ranges::sort(strays);
        return strays.empty() ? 0 : strays[std::min(strays.size() - 1, std::size_t(share * strays.size()))];
    }
};

class CameraLag : public PlayTest {
protected:
    /// Runs the course with the keys, frames coming as `pace` says, and watches the player on screen.
    Figures RunCourse(const Pace& pace) {
        StartIn(game::scenes::kDayLevel);
        const Ref<SceneObject> player = Player();
        player->SetWorldPose({kCourseStart});
        RunFor(2);
        std::mt19937 random{20261230};
        std::uniform_real_distribution<float> frameTime{pace.shortest, pace.longest};
        for (int i = 0; i < 5; ++i) GetWorld().Step(frameTime(random));

        const Camera& camera = *Camera::Main(GetWorld());
        const SceneObject& eye = camera.Object();
        const Vec2 rest = OnScreen(camera, player->Position());
        const Vec3 restHeading = Normalized(Flattened(eye.Forward()));
        const Vec3 behind = eye.Position() - Focus(*player);
        const float screenAtPlayer = glm::length(behind) * 2 * std::tan(glm::radians(camera.fieldOfView / 2));

        Input& input = GetWorld().Use<Input>();
        Figures figures;
        std::vector<Key> held;
        for (const Leg& leg : kCourse) {
            for (const Key key : held) input.ReleaseKey(key);
            for (const Key key : leg.keys) input.PressKey(key);
            held = leg.keys;

            std::vector<float> times;
            std::vector<Vec2> seen;
            std::vector<Vec3> eyes;
            for (float elapsed = 0; elapsed < leg.seconds;) {
                times.push_back(frameTime(random));
                GetWorld().Step(times.back());
                elapsed += times.back();
                seen.push_back(OnScreen(camera, player->Position()));
                eyes.push_back(eye.Position());
                figures.strays.push_back(glm::distance(seen.back(), rest));
                const float alignment = glm::dot(Normalized(Flattened(eye.Forward())), restHeading);
                figures.bend = std::max(figures.bend, glm::degrees(std::acos(std::min(alignment, 1.0f))));
                if (figures.blocked.empty() && Blocked(*player, behind))
                    figures.blocked = fmt::format("{}, frame {}", leg.what, seen.size());
            }

            const std::size_t frames = seen.size();
            float settle = 0;
            float elapsed = 0;
            for (std::size_t frame = 0; frame < frames; ++frame) {
                elapsed += times[frame];
                if (glm::distance(seen[frame], seen.back()) > kSettled) settle = elapsed;
            }
            if (settle > figures.slowestSettle) {
                figures.slowestSettle = settle;
                figures.slowestLeg = leg.what;
            }
            if (leg.keys.empty()) continue;

            // In the steady tail the view moves at one speed, so each frame's move is that times its length.
            std::size_t first = frames;
            for (float tail = 0; tail < kSteadyTail && first > 1;) tail += times[--first];
            const Vec3 speed =
                (eyes.back() - eyes[first - 1]) / std::accumulate(times.begin() + first, times.end(), 0.0f);
            for (std::size_t frame = first; frame < frames; ++frame) {
                figures.playerJudder =
                    std::max(figures.playerJudder, glm::distance(seen[frame], seen[frame - 1]));
                const Vec3 off = eyes[frame] - eyes[frame - 1] - speed * times[frame];
                figures.sceneryJudder = std::max(figures.sceneryJudder, glm::length(off) / screenAtPlayer);
            }
        }
        for (const Key key : held) input.ReleaseKey(key);
        EXPECT_FALSE(The<game::PlayerHitReaction>().IsDown()) << "knocked down on the course";
        return figures;
    }

private:
    /// Where the middle of the player's body is drawn, from the screen's middle, in screen heights.
    static Vec2 OnScreen(const Camera& camera, Vec3 feet) {
        const Vec4 clip = camera.ViewProjection(kAspect) * Vec4{feet + kUp * kBodyMiddle, 1};
        return Vec2{clip.x * kAspect, clip.y} / (2 * clip.w);
    }

    Vec3 Focus(const SceneObject& player) const {
        return player.Position() + kUp * The<game::ThirdPersonCameraPro>().pivotOffset.y;
    }

    /// Whether anything that the camera keeps out of stands between the player and the camera's place at
    /// rest, `behind` it.
    bool Blocked(const SceneObject& player, Vec3 behind) const {
        const auto& follow = The<game::ThirdPersonCameraPro>();
        return GetWorld()
            .Use<Physics>()
            .SphereCast(Focus(player), follow.collisionRadius, behind, glm::length(behind),
                        follow.collisionLayers)
            .has_value();
    }
};

TEST_F(CameraLag, ThePlayerKeepsItsPlaceOnScreenThroughSharpTurnsAtAnyFrameRate) {
    for (const Pace& pace : {Pace{"144 fps", 1 / 144.0f, 1 / 144.0f}, Pace{"60 fps", 1 / 60.0f, 1 / 60.0f},
                             Pace{"30 fps", 1 / 30.0f, 1 / 30.0f}, Pace{"uneven", 1 / 144.0f, 1 / 24.0f}}) {
        Figures figures = RunCourse(pace);
        std::printf(
            "%s: the player strays %.3f (95%%) and %.3f (most) of the screen's height from its place, and "
            "keeps it again %.2f s into a leg (slowest: %s); judder %.4f (player) and %.4f (scenery); the "
            "controls turn "
            "by %.2f°\n",
            pace.name, figures.Stray(0.95f), figures.Stray(1), figures.slowestSettle,
            figures.slowestLeg.c_str(), figures.playerJudder, figures.sceneryJudder, figures.bend);

        EXPECT_EQ(figures.blocked, "") << pace.name << ": the course is not in the open";

        EXPECT_LT(figures.Stray(1), 0.02f) << pace.name;
        EXPECT_LT(figures.slowestSettle, 0.1f) << pace.name << ", after the " << figures.slowestLeg;
        EXPECT_LT(figures.playerJudder, 0.005f) << pace.name;
        EXPECT_LT(figures.sceneryJudder, 0.025f) << pace.name;
        EXPECT_LT(figures.bend, 3) << pace.name;
    }
}

}  // namespace
}  // namespace test
