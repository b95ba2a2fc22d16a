/*
 * Moves a runner and triggers about and compares the order of enter and exit reports with a short
 * text. The objects whose reports matter carry a ContactLog; a test drives or moves things, steps
 * the world, then calls Take, which also empties the log for the next check.
 */
#include "PhysicsFixture.h"
#include "engine/scene/Pool.h"

namespace engine {
namespace {

using test::ContactLog;
using test::Near;

/// A weightless runner at the origin.
class ContactTest : public test::PhysicsFixture {
protected:
    ContactTest() { body.useGravity = false; }

    Collider& Zone(std::string name, Vec3 center, Vec3 size = kOne) {
        return Box(std::move(name), center, size).SetTrigger();
    }

    RigidBody& body = Runner();
    ContactLog& heard = body.Object().Add<ContactLog>();
};

TEST_F(ContactTest, AThinTriggerIsNeverSkippedAndBothSidesAreTold) {
    auto& zoneHeard = Zone("Line", {0, 1, 10}, {10, 4, 0.02f}).Object().Add<ContactLog>();
    for (int run = 0; run < 100; ++run) {
        // At 50 m/s a step covers 1 m, fifty times the trigger's thickness. Starting 1 cm further
        // back each run tries a hundred places within that step.
        body.Object().SetPosition({0, 0, 5 - 0.01f * run});
        Drive(body, kForward * 50.0f, 10);
        EXPECT_EQ(heard.Take(), "+Line-Line") << run;
        EXPECT_EQ(zoneHeard.Take(), "+Runner-Runner") << run;
    }
}

TEST_F(ContactTest, AFastWaveNeverSkipsTheBodyButItsJumpBackTouchesNothing) {
    SceneObject& wave = Zone("Wave", {0, 1, 50}, {10, 4, 0.1f}).Object();
    for (const float frame : {0.007f, 0.02f, 0.05f, 0.2f}) {
        for (int run = 0; run < 10; ++run) {
            body.Object().SetPosition(kZero);
            body.velocity = kForward * (run % 2 ? 50.0f : 0.0f);
            for (float z = 50 + 0.13f * run; z > -20; z -= 30 * frame) {
                world.Step(frame);
                wave.SetPosition({0, 1, z});
            }
            body.velocity = kZero;
            Step(2);
            EXPECT_EQ(heard.Take(), "+Wave-Wave") << frame << " " << run;
            body.Object().SetPosition(kZero);
            // The wave jumps from about z = -20 back to 50, across the place where the body
            // stands, and that must report nothing.
            wave.SetPosition({0, 1, 50});
            Step(2);
            EXPECT_EQ(heard.Take(), "");
        }
    }
}

TEST_F(ContactTest, APortalSendsTheBodyPastTriggersWhileASlideEntersThem) {
    Zone("Portal", {0, 1, 3});
    Zone("Between", {0, 1, 5});
    Zone("Arrival", {0, 1, 7});
    heard.onEnter = [&](Collider& other) {
        // This moves the body while contacts are being reported. Between, at z = 5, is jumped
        // over.
        if (other.Object().name == "Portal") body.Object().SetPosition({0, 0, 7});
    };
    Drive(body, kForward * 10.0f, 12);
    Drive(body, kZero, 2);
    EXPECT_EQ(heard.Take(), "+Portal-Portal+Arrival");

    // The slide sweeps from z = 7 to 4, so it leaves Arrival and passes right through Between,
    // whose near face is at 4.5 while the body's front stops at 4.4.
    body.SlideTo({0, 0, 4});
    Step(2);
    EXPECT_EQ(heard.Take(), "-Arrival+Between-Between");
}

TEST_F(ContactTest, ATriggerSwitchedOnOrMovedReportsStaticCollidersButNotItsCarrier) {
    Box("Crate", {0, 1, 1.5f}, kOne);
    Box("Far", {0, 1, 4}, kOne);
    // The sphere reaches z = 1.5 and so touches Crate, which begins at 1. It also overlaps the
    // runner that carries it, which must not be reported.
    Collider& blade = body.Object().AddChild("Blade", {0, 1, 0.5f}).Add<SphereCollider>(1.0f).SetTrigger();
    auto& bladeHeard = blade.Object().Add<ContactLog>();
    blade.SetEnabled(false);
    Step(2);
    EXPECT_EQ(bladeHeard.Take(), "");

    blade.SetEnabled(true);
    Step(5);
    EXPECT_EQ(bladeHeard.Take(), "+Crate");
    blade.Object().SetPosition({0, 1, 4});
    Step(5);
    EXPECT_EQ(bladeHeard.Take(), "-Crate+Far");
    EXPECT_EQ(heard.Take(), "");
}

TEST_F(ContactTest, EntersAreNeitherLostNorDoubledByDisablingPoolingOrDestroying) {
    const Template coin{"Coin", [](SceneObject& object) { object.Add<SphereCollider>().SetTrigger(); }};
    Pool& pool = world.Use<Pool>();
    SceneObject* spawned = pool.Spawn(coin, Pose{kUp});
    Step(3);
    EXPECT_EQ(heard.Take(), "+Coin");

    pool.Return(*spawned);
    // The same object is back before a step has passed, and still the old contact must end and a
    // new one begin.
    ASSERT_EQ(pool.Spawn(coin, Pose{kUp}), spawned);
    Step(3);
    EXPECT_EQ(heard.Take(), "-Coin+Coin");

    spawned->Destroy();
    Step(2);
    pool.Spawn(coin, Pose{kUp});
    Step(3);
    // The destroyed coin leaves no exit behind, so only the enter of the new one is written.
    EXPECT_EQ(heard.Take(), "+Coin");

    heard.SetEnabled(false);
    pool.Spawn(coin, Pose{kUp});
    Step(3);
    EXPECT_EQ(heard.Take(), "");
}

TEST_F(ContactTest, AListenerMaySwitchOffWhatWasAboutToEnter) {
    Zone("First", kUp);
    Collider& second = Zone("Second", kUp);
    // Both zones are touched in the same step, and the first report switches the second zone off
    // before its own is sent.
    heard.onEnter = [&](Collider&) { second.SetEnabled(false); };
    Step(3);
    EXPECT_EQ(heard.Take(), "+First");
}

TEST_F(ContactTest, CollisionsCarryTheirNormalAndEndWhenTheSolidBecomesATrigger) {
    Collider& wall = Box("Wall", {0, 1, 2}, {10, 4, 1});
    auto& wallHeard = wall.Object().Add<ContactLog>();
    Drive(body, kForward * 10.0f, 20);
    EXPECT_EQ(heard.Take(), "[Wall");
    // The normal points from the other collider towards the listener's own, so the two sides get
    // opposite ones.
    EXPECT_TRUE(Near(heard.lastStayNormal, -kForward));
    EXPECT_TRUE(Near(wallHeard.lastStayNormal, kForward));

    wall.SetTrigger();
    Drive(body, kForward * 10.0f, 20);
    EXPECT_EQ(heard.Take(), "Wall]+Wall-Wall");
}

}  // namespace
}  // namespace engine
