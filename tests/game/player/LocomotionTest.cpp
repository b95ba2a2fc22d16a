/*
 * Tests running, sprinting, jumping and the handover between behaviours by pressing keys and
 * reading the rigid body and the animator. Keys arrive with frames while the body is moved in
 * fixed steps, so several tests pick frame lengths that put a key press at different moments of a
 * step. Saved speed comes from the record, and the camera's heading decides which way a key leads.
 */
#include <climits>

#include "PlayerTest.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "game/player/ParticleOnMove.h"
#include "game/player/PlayerUtilityScript.h"
#include "game/player/locomotion/BasicBehaviour.h"
#include "game/player/locomotion/MoveBehaviour.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class Locomotion : public PlayerTest {
protected:
    Locomotion() {
        input.BindAxis("Horizontal", {}, {Key::D});
        input.BindAxis("Vertical", {}, {Key::W});
        input.BindButton("Jump", {Key::Space});
        input.BindButton("Sprint", {Key::Shift});
    }

    // Leaves out the vertical part, so falling and jumping do not count as speed.
    float GroundSpeed() const { return glm::length(Flattened(rigidBody.velocity)); }

    // Members are built in this order, so the rigid body and BasicBehaviour are on the player
    // before MoveBehaviour joins them.
    RigidBody& rigidBody = body.Add<RigidBody>();
    BasicBehaviour& behaviours = body.Add<BasicBehaviour>();
    MoveBehaviour& move = body.Add<MoveBehaviour>();
};

TEST_F(Locomotion, RunsAtTheSavedSpeedWhereTheCameraLooks) {
    Record().playerspeed = 30;
    move.sprintSpeed = 40;
    // The camera looks along positive x, pitched 40 degrees. The pitch must not slow the run:
    // unflattened, the forward part would be only about 23 of the 30.
    manager.mainCamera->Object().SetRotation(FromEuler({40, 90, 0}));
    input.PressKey(Key::W);
    RunFor(1.5f);
    EXPECT_TRUE(Near(rigidBody.velocity, {30, 0, 0}, 0.01f));
    EXPECT_TRUE(Near(body.Forward(), kRight, 0.02f));

    // Right of a camera facing positive x is negative z, so both keys together give about 21.2
    // along each axis, still 30 in all.
    input.PressKey(Key::D);
    RunFor(0.5f);
    EXPECT_TRUE(Near(rigidBody.velocity, Normalized({1, 0, -1}) * 30.0f, 0.01f)) << "no faster diagonally";
    input.PressKey(Key::Shift);
    RunFor(0.5f);
    EXPECT_NEAR(GroundSpeed(), 40, 0.01f);

    input.ReleaseKey(Key::W);
    input.ReleaseKey(Key::D);
    RunFor(0.3f);
    EXPECT_NEAR(GroundSpeed(), 0, 0.01f);
}

TEST_F(Locomotion, TheBodyAnswersAKeyInTheFrameThatBringsIt) {
    Step(2);
    // Checks the usual frame and a long one: speed must rise within the frame of the press and
    // fall within that of the release.
    for (const float frame : {kFrame, 1 / 20.0f}) {
        input.PressKey(Key::W);
        world.Step(frame);
        const float pressed = GroundSpeed();
        EXPECT_GT(pressed, 0) << frame;
        input.ReleaseKey(Key::W);
        world.Step(frame);
        EXPECT_LT(GroundSpeed(), pressed) << frame;
        RunFor(0.5f);
    }
}

TEST_F(Locomotion, ATapWithinAShortFrameStillMovesTheBody) {
    constexpr float kShortFrame = 1 / 144.0f;
    Step(2);
    // At each moment of the fixed steps' round, some of which have none in their frame.
    for (int phase = 0; phase < 3; ++phase) {
        const Vec3 before = body.Position();
        // Both events come before the next frame, so the key is already up when the world steps;
        // the tap must still move the body.
        input.PressKey(Key::W);
        input.ReleaseKey(Key::W);
        for (int frame = 0; frame < 10; ++frame) world.Step(kShortFrame);
        EXPECT_GT(glm::distance(body.Position(), before), 0.01f) << phase;
        world.Step(kShortFrame);
    }
}

TEST_F(Locomotion, AKeyLetGoBetweenShortFramesIsHonouredAtTheNextStep) {
    constexpr float kShortFrame = 1 / 144.0f;
    Step(2);
    // Let go at each moment of the fixed steps' round, in a frame that holds exactly one step.
    for (int phase = 0; phase < 3; ++phase) {
        input.PressKey(Key::W);
        // At least 100 frames, about 0.7 s, bring the player to full speed; the added phase shifts
        // the release against the fixed steps.
        for (int frame = 0; frame < 100 + phase; ++frame) world.Step(kShortFrame);
        const float running = GroundSpeed();
        input.ReleaseKey(Key::W);
        world.Step(Time::kFixedStep);
        // From the default 15, the speed must be below 9 after a single step.
        EXPECT_LT(GroundSpeed(), running * 0.6f) << phase;
        RunFor(0.5f);
    }
}

TEST_F(Locomotion, AWildSavedSpeedIsHeldWithinTheUpgrades) {
    Record().playerspeed = INT_MIN;
    input.PressKey(Key::W);
    RunFor(0.5f);
    EXPECT_NEAR(GroundSpeed(), 15, 0.01f);
}

TEST_F(Locomotion, ASpeedBoughtOnTheRunWaitsForTheNextLoad) {
    // Exactly the price of the first upgrade. The record changes to 20 while the player runs on at
    // 15.
    Record().playerMoney = 10'000;
    input.PressKey(Key::W);
    RunFor(0.5f);
    NewObject("Upgrades").Add<PlayerUtilityScript>().BuySpeed();
    ASSERT_EQ(Record().playerspeed, 20);
    RunFor(1);
    EXPECT_NEAR(GroundSpeed(), 15, 0.01f);
}

TEST_F(Locomotion, AJumpAskedForInTheAirWaitsForTheGroundAndGainsNoSpeed) {
    move.jumpHeight = 9;
    body.SetPosition({0, 3, 0});
    input.PressKey(Key::W);
    // Asked for at height 3. At 0.5 s the player is still falling; by 0.8 s it has landed and the
    // jump has begun, with the temporary lock held until the next landing.
    driver.TapKey(Key::Space);
    RunFor(0.5f);
    EXPECT_FALSE(animator.GetBool("Jump"));
    RunFor(0.3f);
    ASSERT_TRUE(animator.GetBool("Jump"));
    EXPECT_TRUE(behaviours.GetTempLockStatus());
    EXPECT_GT(rigidBody.velocity.y, 0);
    EXPECT_NEAR(GroundSpeed(), 15, 0.01f);

    RunFor(0.8f);
    EXPECT_FALSE(animator.GetBool("Jump"));
    EXPECT_FALSE(behaviours.GetTempLockStatus());
    EXPECT_NEAR(body.Position().y, 0, 0.03f);
}

TEST_F(Locomotion, SwitchedOffInMidJumpThePlayerDropsStraightDown) {
    move.jumpHeight = 9;
    input.PressKey(Key::W);
    RunFor(0.5f);
    driver.HoldKey(Key::Space, 0.1f);
    move.SetEnabled(false);
    Step();
    // Taken after the frame in which the switch-off takes hold, so the landing place must be this
    // point brought down to the floor.
    const Vec3 stop = body.Position();
    ASSERT_GT(stop.y, 0.5f);
    RunFor(0.7f);
    EXPECT_TRUE(Near(body.Position(), Flattened(stop), 0.03f));
    EXPECT_EQ(animator.GetFloat("Speed"), 0);
}

TEST_F(Locomotion, AnOverridingBehaviourTakesChargeUnlessTheLockIsHeld) {
    // Does nothing but count, so while it is in charge the player stands still even with a key
    // held.
    struct Counter final : GenericBehaviour {
        int steps = 0;
        void LocalFixedUpdate(float) override { ++steps; }
    };
    auto& counter = body.Add<Counter>();
    Step();
    behaviours.OverrideWithBehaviour(counter);
    // Registering twice must not step it twice: five frames give five steps, and one revoke is
    // enough later.
    behaviours.OverrideWithBehaviour(counter);
    input.PressKey(Key::W);
    Step(5);
    EXPECT_EQ(counter.steps, 5);
    EXPECT_EQ(GroundSpeed(), 0);

    behaviours.LockTempBehaviour(move.GetBehaviourCode());
    // The lock was taken with the move behaviour's code, so another code cannot release it. While
    // it holds, movement runs despite the override.
    behaviours.UnlockTempBehaviour(counter.GetBehaviourCode());
    Step(5);
    EXPECT_EQ(counter.steps, 5);
    EXPECT_GT(GroundSpeed(), 10);

    behaviours.RevokeOverridingBehaviour(counter);
    EXPECT_FALSE(behaviours.IsOverriding());
}

TEST_F(Locomotion, DustRisesOnlyWhileMoving) {
    auto& dust = body.Add<ParticleEffect>();
    dust.looping = true;
    dust.rate = 50;
    body.Add<ParticleOnMove>();
    RunFor(0.3f);
    EXPECT_TRUE(dust.Particles().empty());
    driver.HoldKey(Key::W, 0.3f);
    EXPECT_FALSE(dust.Particles().empty());
    // Long enough for the particles already in the air to die out.
    RunFor(1.2f);
    EXPECT_TRUE(dust.Particles().empty());
}

}  // namespace
}  // namespace test
