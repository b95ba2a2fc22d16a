#include <functional>

#include "CameraSight.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/ThirdPersonCameraPro.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace engine;

constexpr float kOpenAhead = 8;  ///< Metres in front of an arrival that nothing drawn may stand in.

struct Jump {
    const char* what;
    std::string scene;
    /// Where the player stands before the jump, turned away from where it will face after it.
    Vec3 from;
    float yaw;
    std::function<void()> jump;
};

class CameraFacing : public PlayTest {
protected:
    /// Turns the camera to look along `yaw`, from wherever it looks now, and lets it settle.
    void LookAlong(float yaw) {
        const Vec3 forward = Flattened(Camera::Main(GetWorld())->Object().Forward());
        const float now = glm::degrees(std::atan2(forward.x, forward.z));
        const float sensitivity = The<game::ThirdPersonCameraPro>().sensitivityX;
        GetWorld().SceneRoot().AddChild("LookTurner").Add<LookTurner>().turn = {(yaw - now) / sensitivity, 0};
        RunFor(1.5f);
    }

    /// The arrival looks out along open ground, and the camera looks the same way from behind it.
    void ExpectFacingTheOpen(const char* what) {
        const SceneObject& player = Player();
        const SceneObject& camera = Camera::Main(GetWorld())->Object();
        const Vec3 heading = Flattened(player.Forward());
        EXPECT_GT(glm::dot(Normalized(Flattened(camera.Forward())), Normalized(heading)), 0.9f) << what;

        DrawnWorld drawn;
        drawn.Gather(GetWorld(), player);
        for (const float height : {0.8f, 1.6f}) {
            const Vec3 eye = player.Position() + kUp * height;
            const auto hit = drawn.Nearest(eye, eye + Normalized(heading) * kOpenAhead, true);
            EXPECT_FALSE(hit) << what << ": " << (hit ? hit->renderer->Object().name : "") << " stands "
                              << (hit ? hit->crossing.share * kOpenAhead : 0) << " m ahead";
        }
    }
};

TEST_F(CameraFacing, AfterAJumpHomeOrThroughAPortalPlayerAndCameraFaceTheWayOut) {
    const auto toBase = [this] { Tap("BackToBase"); };
    const auto fall = [this] { Player().SetWorldPose({{5, -20, -40}}); };
    const std::vector<Jump> jumps{
        {"to base from beside the home", game::scenes::kDayLevel, {6, 0, -40}, 90, toBase},
        {"falling out of the world", game::scenes::kDayLevel, {6, 0, -40}, 200, fall},
        {"to base by the pier", game::scenes::kFishingLevel, {-4, 0, 20}, 180, toBase},
    };
    for (const Jump& jump : jumps) {
        StartIn(jump.scene);
        Player().SetWorldPose({jump.from, AroundAxis(kUp, jump.yaw)});
        LookAlong(jump.yaw);
        jump.jump();
        RunFor(1);
        ExpectFacingTheOpen(jump.what);
    }

    for (const auto& [scene, portals] :
         {std::pair{game::scenes::kDayLevel, std::vector{"PortalTown", "PortalRun"}},
          std::pair{game::scenes::kFishingLevel, std::vector{"PortalHome", "PortalPier"}}}) {
        StartIn(scene);
        for (const char* portal : portals) {
            const SceneObject& arch = Named(portal);
            Player().SetWorldPose(
                {arch.Position() + arch.Forward() * 4.0f, arch.Rotation() * AroundAxis(kUp, 180)});
            LookAlong(ToEuler(Player().Rotation()).y);
            Player().SetWorldPose(
                {arch.Position() + arch.Forward() * 0.4f, arch.Rotation() * AroundAxis(kUp, 180)});
            RunFor(1);
            ExpectFacingTheOpen(portal);
        }
    }
}

}  // namespace
}  // namespace test
