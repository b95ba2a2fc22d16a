#include <fmt/core.h>

#include <random>

#include "CameraSight.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/ThirdPersonCameraPro.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace engine;

constexpr float kAspect = 16.0f / 9;
constexpr float kBodyMiddle = 0.95f;  ///< Metres above the feet: what the eye follows.

/// Turns the follow camera steadily, as a finger that drags across the screen at an even pace.
class SteadyTurner final : public Component {
public:
    float unitsPerSecond = 0;

private:
    void OnUpdate(float dt) override { GetWorld().Use<Input>().FeedAxis("Mouse X", unitsPerSecond * dt); }
};

/// A place beside a prop, with the camera turned to look from the prop's side over the player.
struct Place {
    std::string prop;
    Vec3 point;
    float yaw;     ///< Where the camera looks, in degrees.
    float facing;  ///< Where the player looks.
};

class CameraCloseUp : public PlayTest {
protected:
    /// `perProp` places on the walkable ground `near` to `far` metres from each drawn part whose path
    /// begins with one of `props`, each with the prop behind the player as the camera sees it.
    std::vector<Place> BesideProps(const std::vector<std::string>& props, int perProp, float near,
                                   float far) {
        std::mt19937 random{7};
        const auto uniform = [&](float low, float high) {
            return low + (high - low) * static_cast<float>(random() >> 8) / static_cast<float>(1u << 24);
        };
        const Navigation& navigation = GetWorld().Use<Navigation>();
        std::vector<Place> places;
        for (const MeshRenderer* renderer : GetWorld().FindAll<MeshRenderer>()) {
            const std::string path = PathOf(renderer->Object());
            const auto kind =
                std::ranges::find_if(props, [&](const std::string& p) { return path.starts_with(p); });
            if (kind == props.end()) continue;
            const Vec3 centre = renderer->Object().Position();
            for (int k = 0; k < perProp; ++k) {
                const float angle = uniform(0, 360);
                const Vec3 wanted = centre + AroundAxis(kUp, angle) * kForward * uniform(near, far);
                const auto point = navigation.SamplePosition(wanted, 1.0f);
                if (!point) continue;
                const Vec3 away = *point - centre;
                const float yaw = glm::degrees(std::atan2(away.x, away.z)) + uniform(-25, 25);
                const float facing = uniform(0, 360);
                places.push_back({*kind, *point, yaw, facing});
            }
        }
        return places;
    }

    /// Puts the player there, turns the camera to the lowest pitch along the place's yaw and lets it settle.
    void StandAt(const Place& place) {
        const auto& follow = The<game::ThirdPersonCameraPro>();
        Player().SetWorldPose({place.point + kUp * 0.05f, AroundAxis(kUp, place.facing)});
        Player().Get<RigidBody>()->velocity = kZero;
        const Vec3 ahead = follow.Object().Forward();
        const float now = glm::degrees(std::atan2(ahead.x, ahead.z));
        auto& turner = GetWorld().SceneRoot().AddChild("LookTurner").Add<LookTurner>();
        turner.turn = {(place.yaw - now) / follow.sensitivityX, 1000};
        RunFor(1);
        turner.Object().Destroy();
    }

    /// Where the middle of the player's body is drawn, from the screen's middle, in screen heights, and
    /// at most one of them away. A camera that comes close to the head sees the body's middle below the
    /// screen.
    Vec2 PlayerOnScreen() const {
        const Camera& camera = *Camera::Main(GetWorld());
        const Vec4 clip = camera.ViewProjection(kAspect) * Vec4{Player().Position() + kUp * kBodyMiddle, 1};
        if (clip.w <= 0) return Vec2{0, -1};
        return glm::clamp(Vec2{clip.x * kAspect, clip.y} / (2 * clip.w), Vec2{-1}, Vec2{1});
    }
};

// Lamp posts and bushes are thin or round enough that the camera's casts touch them for a moment as it
// turns past them; the camera must then pull in smoothly, not jump in front of them and back.
TEST_F(CameraCloseUp, TurningPastLampsAndBushesTheCameraNeverLeaps) {
    for (const float fps : {30.0f, 60.0f}) {
        StartIn(game::scenes::kDayLevel);
        const auto& follow = The<game::ThirdPersonCameraPro>();
        auto& turner = GetWorld().SceneRoot().AddChild("SteadyTurner").Add<SteadyTurner>();
        float largest = 0;
        std::string where;
        for (const Place& place : BesideProps({"day_world/Lamp", "day_world/Bush"}, 4, 1, 3)) {
            StandAt(place);
            for (const float degreesPerSecond : {60.0f, -60.0f}) {
                turner.unitsPerSecond = degreesPerSecond / follow.sensitivityX;
                Vec2 last = PlayerOnScreen();
                for (int frame = 0; frame < static_cast<int>(2 * fps); ++frame) {
                    GetWorld().Step(1 / fps);
                    const Vec2 now = PlayerOnScreen();
                    if (glm::distance(now, last) > largest) {
                        largest = glm::distance(now, last);
                        where =
                            fmt::format("{} at ({:.1f}, {:.1f})", place.prop, place.point.x, place.point.z);
                    }
                    last = now;
                }
            }
            turner.unitsPerSecond = 0;
        }
        std::printf(
            "%.0f fps: the player's largest move on screen in one frame is %.3f of the screen's "
            "height, beside %s\n",
            fps, largest, where.c_str());
        EXPECT_LT(largest, 0.25f) << fps << " fps, beside " << where;
    }
}

}  // namespace
}  // namespace test
