/*
 * Drives a runner against floors, walls, kerbs and ramps and checks where it ends up, how high it
 * got and what speed is left. Drive sets the level velocity anew before each step and keeps the
 * vertical part, so falls and jumps go on meanwhile. In these tests the object's position trails
 * the body by one step, so 120 steps of 1 m show as 119 m.
 */
#include "PhysicsFixture.h"

namespace engine {
namespace {

using test::Near;
using RigidBodyTest = test::PhysicsFixture;

TEST_F(RigidBodyTest, FallsLandsAndJumpsAsHighAsItsSpeedSays) {
    Floor();
    RigidBody& body = Runner({0, 3, 0});
    RunFor(2);
    EXPECT_TRUE(Near(body.Object().Position(), kZero));
    EXPECT_TRUE(Near(body.velocity, kZero));

    // Rising 1.5 m takes sqrt(2 * 9.81 * 1.5) = 5.4 m/s. That is 0.11 m in the first step, hence
    // the wide tolerance below.
    body.AddVelocityChange(kUp * std::sqrt(2 * 9.81f * 1.5f));
    EXPECT_NEAR(Drive(body, kZero, 80), 1.5f, 0.07f);
}

TEST_F(RigidBodyTest, AnAccelerationLastsOneStep) {
    RigidBody& body = Runner();
    body.useGravity = false;
    Step();
    body.AddAcceleration({50, 0, 0});
    Step(3);
    // 50 m/s^2 over one step of 0.02 s gives 1 m/s, and the two further steps must add nothing.
    EXPECT_TRUE(Near(body.velocity, {1, 0, 0}));
}

TEST_F(RigidBodyTest, FrictionStopsItAndNoFrictionLeavesItsSpeed) {
    Floor();
    RigidBody& body = Runner();
    body.velocity = {3, 0, 0};
    RunFor(1);
    EXPECT_FLOAT_EQ(body.velocity.x, 3);
    body.Object().Get<Collider>()->friction = 1;
    RunFor(0.6f);
    EXPECT_TRUE(Near(body.velocity, kZero));
}

TEST_F(RigidBodyTest, NeverPassesAThinWallAtFullSpeed) {
    Floor();
    Box("Wall", {0, 2, 600}, {100, 4, 0.2f});
    RigidBody& body = Runner();
    for (int run = 0; run < 100; ++run) {
        body.Object().SetPosition({0, 0, 595 - 0.01f * run});
        // The heading turns by half a degree a run, up to 49.5, so later runs strike the wall at a
        // slant and slide along it. Rising by 2 mm already fails.
        EXPECT_LT(Drive(body, AroundAxis(kUp, 0.5f * run) * kForward * 50.0f, 15), 0.002f) << run;
        EXPECT_NEAR(body.Object().Position().z, 599.9f - kRadius, 0.002f) << run;
    }
}

TEST_F(RigidBodyTest, RunsOverFloorSeamsAndAlongWallSeamsWithoutSnagOrHop) {
    for (int i = 0; i < 60; ++i) {
        Box("Tile", {0, -0.5f, 500 + 3.7f * i}, {10, 1, 3.7f});
        Box("Panel", {1, 2, 500 + 2.3f * i}, {0.2f, 4, 2.3f});
    }
    RigidBody& body = Runner({0, 0, 500});
    for (int step = 0; step < 120; ++step) {
        // The sideways 20 m/s keeps the body pressed against the panels, whose face is at x = 0.9.
        ASSERT_LT(Drive(body, {20, 0, 50}, 1), 0.002f) << step;
        ASSERT_NEAR(body.velocity.z, 50, 0.05f) << step;
    }
    EXPECT_TRUE(Near(body.Object().Position(), {0.9f - kRadius, 0, 619}, 0.1f));
}

TEST_F(RigidBodyTest, RestsInCornersAndComesOutAgain) {
    Floor();
    Box("Side", {-0.1f, 2, 0}, {0.2f, 4, 60});
    Collider& other = Box("Other", kZero, {0.2f, 4, 60});
    RigidBody& body = Runner();
    for (const float angle : {90.0f, 45.0f, 15.0f}) {
        other.Object().SetWorldPose({{0, 2, 0}, AroundAxis(kUp, -angle)});
        // This points halfway between the two walls, straight into the corner where they meet.
        const Vec3 inwards = AroundAxis(kUp, -angle / 2) * kForward;
        body.Object().SetPosition(inwards * -15.0f + kUp);
        Drive(body, inwards * 50.0f, 50);
        const Vec3 rest = body.Object().Position();
        EXPECT_GT(rest.x, kRadius - 0.01f) << angle;
        EXPECT_LT(rest.z, -kRadius) << angle;
        EXPECT_NEAR(rest.y, 0, 0.002f) << angle;

        Drive(body, inwards * 50.0f, 7);
        EXPECT_TRUE(Near(body.Object().Position(), rest, 0.02f)) << angle;
        Drive(body, inwards * -50.0f, 6);
        EXPECT_TRUE(Near(body.Object().Position(), rest - inwards * 5.0f, 0.05f)) << angle;
    }
}

TEST_F(RigidBodyTest, RidesUpAKerbWithoutBeingThrownButNotUpALedge) {
    Floor();
    Box("Kerb", {0, 0.1f, 20}, {10, 0.2f, 30});
    Box("Ledge", {0, 0.45f, 30}, {10, 0.5f, 10});
    RigidBody& body = Runner();
    for (const float speed : {2.0f, 15.0f, 31.0f, 50.0f}) {
        body.Object().SetPosition(kZero);
        // The kerb rises by 0.2 and the ledge by another 0.5, which is too much to climb. At each
        // speed the steps add up to about 40 m, enough to reach the ledge at z = 25.
        EXPECT_LT(Drive(body, kForward * speed, static_cast<int>(2000 / speed)), 0.25f) << speed;
        EXPECT_TRUE(Near(body.Object().Position(), {0, 0.2f, 25 - kRadius}, 0.01f)) << speed;
    }
}

TEST_F(RigidBodyTest, ClimbsARampAndStandsStillOnIt) {
    Floor();
    Box("Ramp", {0, 0, 5}, {10, 0.01f, 40}).Object().SetRotation(FromEuler({-20, 0, 0}));
    RigidBody& body = Runner();
    Drive(body, kForward * 15.0f, 50);
    Drive(body, kZero, 2);
    const Vec3 stand = body.Object().Position();
    // From its middle at z = 5 the ramp rises 10 * tan(20) = 3.64 m by z = 15; the capsule's round
    // foot and the ramp's thickness add 0.03.
    EXPECT_TRUE(Near(stand, {0, 3.67f, 15}, 0.05f));
    RunFor(2);
    EXPECT_TRUE(Near(body.Object().Position(), stand));
}

TEST_F(RigidBodyTest, IsDrawnEvenlyBetweenSteps) {
    RigidBody& body = Runner();
    body.useGravity = false;
    body.velocity = {10, 0, 0};
    Step(2);
    body.MoveRotation(AroundAxis(kUp, 40));
    EXPECT_NEAR(AngleBetween(body.Rotation(), kNoRotation), 40, 0.1f);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = body.Object().Position().x;
        // A frame is shorter than a step, so some frames run no step and the object must still
        // move on by 10 m/s * 0.007 s = 0.07 m.
        world.Step(0.007f);
        EXPECT_NEAR(body.Object().Position().x - before, 0.07f, 1e-4f);
    }
    EXPECT_NEAR(AngleBetween(body.Object().Rotation(), kNoRotation), 40, 0.1f);
}

TEST_F(RigidBodyTest, SlideToStopsAtAWallWhereATeleportDoesNot) {
    Floor();
    Box("Wall", {0, 2, 1}, {10, 4, 0.2f});
    RigidBody& body = Runner();
    Step();
    body.SlideTo({1, 0, 2});
    // No step has run since the slide, which stops one radius before the wall's face at z = 0.9
    // and keeps its way along x.
    EXPECT_TRUE(Near(body.Object().Position(), {1, 0, 0.9f - kRadius}));
    body.Object().SetPosition({0, 0, 2});
    Step(2);
    EXPECT_TRUE(Near(body.Object().Position(), {0, 0, 2}));
}

TEST_F(RigidBodyTest, IsPushedOutOfAGateButNotSqueezedThroughAWall) {
    Floor();
    RigidBody& body = Runner({0, 0, -0.05f});
    body.Object().SetRotation(AroundAxis(kUp, 70));
    Step();
    // The gate appears around the body, whose centre is 0.05 m before the gate's middle, so the
    // shorter way out is back to -0.1 - 0.4 = -0.5.
    Box("Gate", {0, 2, 0}, {10, 4, 0.2f});
    Step(2);
    EXPECT_TRUE(Near(body.Object().Position(), {0, 0, -0.1f - kRadius}));

    SceneObject& rival = NewObject("Rival");
    rival.Add<CapsuleCollider>(0.8f, 2.0f, kUp);
    // The rival closes in from behind until it overlaps the body almost wholly, and the gate must
    // still hold.
    for (float z = -2; z < -0.55f; z += 0.1f) {
        rival.SetPosition({0, 0, z});
        Step(3);
        ASSERT_LT(body.Object().Position().z, -0.49f);
    }
}

TEST_F(RigidBodyTest, PassesLayersKeptApartAndWhatItCarries) {
    Floor();
    Box("Wall", {0, 2, 2}, {10, 4, 0.2f}).Object().layer = Layer{3};
    physics.SetLayersCollide(Layer{3}, Layer::Default, false);
    RigidBody& body = Runner();
    body.Object().AddChild("Load", {0, 1, 0.3f}).Add<BoxCollider>();
    Drive(body, kForward * 10.0f, 26);
    // Neither the wall nor the overlapping load may slow the body: 26 steps of 0.2 m, shown one
    // step late, make 5 m.
    EXPECT_TRUE(Near(body.Object().Position(), {0, 0, 5}));
}

}  // namespace
}  // namespace engine
