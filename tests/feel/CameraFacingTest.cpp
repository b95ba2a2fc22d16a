#include <functional>

#include "CameraSight.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/bases/BaseController.h"
#include "game/level/GameManager.h"
#include "game/player/ThirdPersonCameraPro.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace engine;

constexpr float kOpenAhead = 8;  ///< Metres in front of an arrival that nothing drawn may stand in.
/// Degrees that the view may look off the way the player faces after a jump, and a player home again off
/// the way out.
constexpr float kFacingSlack = 2;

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

    static float Heading(Vec3 forward) {
        const Vec3 flat = Flattened(forward);
        return glm::degrees(std::atan2(flat.x, flat.z));
    }
    static float Off(float heading, float from) { return std::abs(std::remainder(heading - from, 360.0f)); }

    /// The way out of the home as the home itself marks it: from the building through its entry, along
    /// the carpet.
    static float WayOutOfTheHome() {
        const game::BaseController& home = *game::GameManager::Instance->playerBases->front();
        return Heading(home.entryPoint->Position() - home.Object().Position());
    }

    /// The arrival looks out along open ground, and the camera looks the same way from behind it.
    void ExpectFacingTheOpen(const char* what) {
        const SceneObject& player = Player();
        const SceneObject& camera = Camera::Main(GetWorld())->Object();
        const Vec3 heading = Flattened(player.Forward());
        EXPECT_LT(Off(Heading(camera.Forward()), Heading(heading)), kFacingSlack) << what;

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

/// Where a player may be when going home: a point in the frame of an object of the level (or of the world,
/// when none is named), and the way the player walks there, off the way out of the home.
struct Errand {
    const char* what;
    std::string scene;
    std::string near;
    Vec3 at;
    float walkYaw;  ///< Degrees, in the same frame.
};

TEST_F(CameraFacing, ToBaseFacesPlayerAndCameraOutAlongTheHomesCarpetFromTheFirstFrame) {
    const std::vector<Errand> errands{
        {"a step from where the home begins, walking to its back",
         game::scenes::kDayLevel,
         "home",
         {1, 0, 7},
         180},
        {"in the home's back corner", game::scenes::kDayLevel, "home", {-11, 0, -9}, -90},
        {"in a rival's yard", game::scenes::kDayLevel, "Grabby's Den", {3, 0, -4}, 135},
        {"in a shelter of the run", game::scenes::kDayLevel, "Shelter_05", {0, 0, 0}, -90},
        {"on the run's trail", game::scenes::kDayLevel, "FreePoint_02", {0, 0, -6}, 0},
        {"at the pier's end", game::scenes::kFishingLevel, "FishingSpot", {2, 0, -2}, 150},
        {"at the lake's fence", game::scenes::kFishingLevel, "", {20, 0, 0.5f}, 20},
    };
    for (const Errand& errand : errands) {
        StartIn(errand.scene);
        const Transform* near = errand.near.empty() ? nullptr : &Named(errand.near);
        const Quat walk = (near ? near->Rotation() : kNoRotation) * AroundAxis(kUp, errand.walkYaw);
        Player().SetWorldPose({near ? near->ToWorld(errand.at) : errand.at, walk});
        RunFor(0.5f);
        LookAlong(Heading(walk * kForward));
        HoldKey(Key::W, 0.5f);

        Tap("BackToBase");
        const float out = WayOutOfTheHome();
        const SceneObject& camera = Camera::Main(GetWorld())->Object();
        const float playerFirst = Off(Heading(Player().Forward()), out);
        const float viewFirst = Off(Heading(camera.Forward()), out);
        EXPECT_LT(playerFirst, kFacingSlack) << errand.what << ": the player, on the first frame home";
        EXPECT_LT(viewFirst, kFacingSlack) << errand.what << ": the camera, on the first frame home";
        float player = playerFirst;
        float view = viewFirst;
        for (int frame = 0; frame < 50; ++frame) {
            Step();
            player = std::max(player, Off(Heading(Player().Forward()), out));
            view = std::max(view, Off(Heading(camera.Forward()), out));
        }
        std::printf(
            "to base %s: the player faces %.1f° and the camera %.1f° off the way out on the first frame, "
            "and at most %.1f° and %.1f° in the second after\n",
            errand.what, playerFirst, viewFirst, player, view);
        EXPECT_LT(player, kFacingSlack) << errand.what << ": the player, in the second after";
        EXPECT_LT(view, kFacingSlack) << errand.what << ": the camera, in the second after";
    }
}

}  // namespace
}  // namespace test
