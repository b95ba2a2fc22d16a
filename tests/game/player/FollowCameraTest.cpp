#include "PlayerTest.h"
#include "game/player/ThirdPersonCameraPro.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class FollowCamera : public PlayerTest {
protected:
    static constexpr Vec3 kFocus{0, 1.7f, 0};

    FollowCamera() {
        follow.collisionLayers = {Layer::Default};
        follow.minVerticalAngle = 0;
        follow.shoulderOffset = kZero;
    }

    /// From the focus to where the camera comes to rest.
    Vec3 Settled() {
        RunFor(2);
        return rig.Position() - kFocus;
    }

    SceneObject& rig = NewObject("Rig");
    ThirdPersonCameraPro& follow = rig.Add<ThirdPersonCameraPro>();
};

TEST_F(FollowCamera, StartsBehindThePlayerAndOrbitsWithinItsPitchRange) {
    follow.shoulderOffset = {0.5f, 0, 0};
    body.SetRotation(AroundAxis(kUp, 90));
    EXPECT_TRUE(Near(Settled(), {-8, 0, -0.5f}));
    EXPECT_TRUE(Near(rig.Forward(), Normalized(kFocus - rig.Position())));

    input.BindAxis("Mouse X", {}, {Key::D});
    input.BindAxis("Mouse Y", {Key::D}, {});
    input.PressKey(Key::D);
    Step(45);
    input.ReleaseKey(Key::D);
    EXPECT_TRUE(Near(Settled(), {8 * std::sqrt(0.75f), 4, 0.5f})) << "half a turn, and pitched 30 degrees";
}

TEST_F(FollowCamera, PullsInAndRisesBeforeAWall) {
    AddBlock({0, 5, -2.7f}, {20, 10, 1});
    EXPECT_TRUE(Near(Settled(), {0, 0.62f, -1.8f}, 0.01f));
}

TEST_F(FollowCamera, ComesCloserUnderACeiling) {
    AddBlock({0, 3.5f, 0}, {2, 1, 2});
    EXPECT_TRUE(Near(Settled(), {0, 0.375f, -6.5f}, 0.01f));
}

TEST_F(FollowCamera, StepsUpToSeeOverWhatOnlyTheViewCastMeets) {
    AddBlock({0, 0.735f, -2}, {20, 1.47f, 0.2f});  // Its top is 0.23 below the line of sight.
    const Vec3 place = Settled();
    EXPECT_NEAR(place.y, 0.35f, 0.01f);
    EXPECT_NEAR(place.z, -5.55f, 0.02f);
}

TEST_F(FollowCamera, SnapsBehindAPlayerWhoJumpedWhenTold) {
    Settled();
    body.SetWorldPose({{0, 0, 150}, AroundAxis(kUp, 180)});
    follow.SnapBehindPlayer();
    Step();
    EXPECT_TRUE(Near(rig.Position(), kFocus + Vec3{0, 0, 158}, 0.01f));

    // Backed against a wall, the distance is at rest in the first frame, rather than sweeping in.
    AddBlock({4, 5, 152.7f}, {20, 10, 1});
    body.SetWorldPose({{4, 0, 150}, AroundAxis(kUp, 180)});
    follow.SnapBehindPlayer();
    Step();
    EXPECT_TRUE(Near(rig.Position(), kFocus + Vec3{4, 0.62f, 151.8f}, 0.01f));
}

/// With a camera that takes up its place within the frame, as the levels' does, only the look axes turn it.
TEST_F(FollowCamera, KeepsItsHeadingWhateverWayThePlayerGoes) {
    follow.lookSmooth = 1000;
    Settled();
    // Far in one frame, and turned, as a long frame of a fast run or a push may bring.
    body.SetWorldPose({{12, 0, 0}, AroundAxis(kUp, 90)});
    Step();
    EXPECT_NEAR(rig.Forward().x, 0, 1e-4f);

    // Sideways at a run, at a high frame rate: the view follows the player, never turns to it.
    for (int frame = 1; frame <= 300; ++frame) {
        body.SetWorldPose({{12 + 0.3f * static_cast<float>(frame), 0, 0}});
        world.Step(1 / 144.0f);
        EXPECT_NEAR(rig.Forward().x, 0, 1e-4f) << "frame " << frame;
    }
}
}  // namespace
}  // namespace test
