/*
 * Walks agents over one small walled world and judges sampling, steering, avoidance and gates by
 * where the agents end up. The fixture's constructor places the solids and puts components on the
 * gate and mesh objects; a test then adds agents or more solids, steps the world and compares
 * positions within small tolerances. New objects have to be woken before the world is asked
 * anything, which Agent or a first step does. Times worked out below take a step as 0.02 s.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGate.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using test::Near;

constexpr int kYard = 2;

/// A floor of 40 x 40 m, cut in two at z = 0 by a thin wall whose doorway lies at x = 8 to 12.
/// The half at positive z is the yard, and holds a house. The gate in the doorway starts open.
class NavigationTest : public test::WorldTest {
protected:
    NavigationTest() {
        Solid({0, -0.5f, 0}, {40, 1, 40});
        Solid({-6, 1.5f, 0}, {28, 3, 0.2f});
        Solid({16, 1.5f, 0}, {8, 3, 0.2f});
        Solid({-12, 2, 12}, {8, 4, 8});

        auto& yard = NewObject("Yard", {0, 0, 10}).Add<NavArea>();
        yard.area = kYard;
        yard.size = {40, 1, 20};

        // Extents are half sizes, so doubling them gives back the full 4 x 3 x 0.2 m. Centred at x
        // = 10, the gate spans 8 to 12 and fills the doorway.
        gate.Add<NavGate>().size = gate.Add<BoxCollider>(Vec3{4, 3, 0.2f}).Bounds().Extents() * 2.0f;
        gate.SetActive(false);
        mesh.Add<NavMesh>();
    }

    Collider& Solid(Vec3 center, Vec3 size) { return NewObject("Solid", center).Add<BoxCollider>(size); }

    NavAgent& Agent(Vec3 position) {
        auto& agent = NewObject("Agent", position).Add<NavAgent>();
        agent.Object().Add<CapsuleCollider>();
        agent.speed = 6;
        agent.acceleration = 80;
        world.WakeNewObjects();
        return agent;
    }

    static Vec3 At(const NavAgent& agent) { return agent.Object().Position(); }

    SceneObject& gate = NewObject("Gate", {10, 0, 0});
    SceneObject& mesh = NewObject("Mesh");
    Navigation& navigation = world.Use<Navigation>();
};

TEST_F(NavigationTest, OnlyReachableGroundIsSampledAndOnlyFixedSolidsCutIt) {
    Solid({0, 1, -10}, {4, 2, 4}).SetTrigger();
    Solid({0, 1, -10}, {4, 2, 4}).Object().layer = Layer{4};
    Solid({10, 0.1f, -12}, {10, 0.2f, 10});
    Agent({0, 0, -10});

    EXPECT_TRUE(Near(navigation.SamplePosition({0, 1, -10}, 2).value(), {0, 0, -10}, 0.05f));
    EXPECT_TRUE(Near(navigation.SamplePosition({10, 0, -12}, 2).value(), {10, 0.2f, -12}, 0.1f));
    EXPECT_FALSE(navigation.SamplePosition({-12, 0, 12}, 2)) << "inside the house";
    EXPECT_FALSE(navigation.SamplePosition({-12, 4, 12}, 2)) << "on its roof";
    // The mesh ends about 0.5 m inside the floor's edge, near 19.5. The point is then 1.7 m off on
    // each axis, which is within 2, but 1.7 * sqrt(2) = 2.4 m away.
    EXPECT_FALSE(navigation.SamplePosition({21.2f, 0, -21.2f}, 2)) << "within the box, beyond the sphere";
}

TEST_F(NavigationTest, AStartingPointChoosesWhichPieceIsKept) {
    // The point is on the roof of the house, at height 4. It is set before the first step wakes
    // the mesh, and makes the roof the kept piece instead of the ground.
    mesh.Get<NavMesh>()->reachableFrom = Vec3{-12, 4, 12};
    Step();
    EXPECT_TRUE(navigation.SamplePosition({-12, 4, 12}, 1));
    EXPECT_FALSE(navigation.SamplePosition({0, 0, -10}, 1));
}

TEST_F(NavigationTest, MasksKeepSamplesAndTrianglesToTheirAreas) {
    Step();
    EXPECT_FALSE(navigation.SamplePosition({0, 0, -5}, 3, MaskOfArea(kYard)));
    EXPECT_TRUE(navigation.SamplePosition({0, 0, 5}, 3, MaskOfArea(kYard)));

    const auto [vertices, indices] = navigation.Triangulate(MaskOfArea(kYard));
    float area = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]];
        area += glm::length(glm::cross(vertices[indices[i + 1]] - a, vertices[indices[i + 2]] - a)) / 2;
        EXPECT_GT(a.z, -1.1f);
    }
    // 39 * 18.5 = 721.5 for the yard less a margin at its edges, minus 90.25 for the 8 m house
    // with its margin, gives 631.25.
    EXPECT_NEAR(area, 39 * 18.5f - 9.5f * 9.5f, 25);
}

TEST_F(NavigationTest, AnAgentWalksThroughTheDoorwayAndStopsAtAnyFrameRate) {
    NavAgent& agent = Agent(kZero);
    for (const float frame : {0.007f, 0.02f, 0.2f}) {
        for (const float acceleration : {8.0f, 200.0f}) {
            agent.acceleration = acceleration;
            agent.autoBraking = acceleration < 100;
            agent.SetEnabled(false);
            agent.Object().SetPosition({0, 0, -10});
            agent.SetEnabled(true);
            agent.SetDestination({0, 0, 10});
            // By the doorway's corner at x = 8 the way is 2 * sqrt(8^2 + 10^2) = 25.6 m, and
            // keeping clear of the wall's end adds the rest. At 6 m/s that takes about 4.5 of the
            // 7 seconds.
            EXPECT_NEAR(agent.RemainingDistance(), 26.8f, 1);

            for (float time = 0; time < 7; time += frame) {
                world.Step(frame);
                ASSERT_LE(glm::length(agent.Velocity()), 6.01f);
                // Within 0.4 m of the wall's middle the agent must be between x = 8.3 and 11.7,
                // inside the doorway.
                ASSERT_TRUE(std::abs(At(agent).z) > 0.4f || std::abs(At(agent).x - 10) < 1.7f);
            }
            EXPECT_TRUE(Near(At(agent), {0, 0, 10}, 0.05f)) << frame << " " << acceleration;
            EXPECT_LT(agent.RemainingDistance(), 0.05f);
            EXPECT_TRUE(Near(agent.Velocity(), kZero));
        }
    }
}

TEST_F(NavigationTest, StoppingKeepsThePathAndResettingDropsIt) {
    NavAgent& agent = Agent({-15, 0, -10});
    agent.stoppingDistance = 2;
    agent.SetDestination({15, 0, -10});
    RunFor(1);
    EXPECT_TRUE(Near(agent.DesiredVelocity(), {6, 0, 0}, 0.1f));
    EXPECT_TRUE(Near(agent.Object().Forward(), kRight, 0.02f));

    // One second at 6 m/s brings it from x = -15 to about -9, where it has to wait. It later goes
    // on without being given a new destination.
    agent.isStopped = true;
    RunFor(3);
    EXPECT_NEAR(At(agent).x, -9, 0.5f);
    agent.isStopped = false;
    RunFor(5);
    EXPECT_TRUE(Near(At(agent), {13, 0, -10}, 0.05f));

    agent.SetDestination({-15, 0, -10});
    agent.ResetPath();
    RunFor(1);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_TRUE(Near(At(agent), {13, 0, -10}, 0.05f));
}

TEST_F(NavigationTest, AChaserReplanningEveryFrameLosesNoSpeed) {
    NavAgent& agent = Agent({0, 0, -10});
    // 240 steps last 4.8 s, enough for 28.8 m at full speed against a way of some 27 m, so speed
    // lost to replanning would show.
    for (int frame = 0; frame < 240; ++frame) {
        agent.SetDestination({0, 1, 10 + 0.001f * frame});
        Step();
    }
    EXPECT_TRUE(Near(At(agent), {0, 0, 10.24f}, 0.1f));
}

TEST_F(NavigationTest, AgentsPassEachOtherAndCanShareADestination) {
    NavAgent& a = Agent({-10, 0, -10});
    NavAgent& b = Agent({10, 0, -10});
    a.SetDestination(At(b));
    b.SetDestination(At(a));
    for (int frame = 0; frame < 250; ++frame) {
        Step();
        ASSERT_GT(glm::distance(At(a), At(b)), 0.85f);
    }
    EXPECT_TRUE(Near(At(a), {10, 0, -10}, 0.05f));

    for (NavAgent* agent : {&a, &b}) agent->SetDestination({0, 0, -10});
    RunFor(3);
    // Agents that keep 0.85 m apart are not expected to stand on one point, so the remaining
    // distance is checked and not the position.
    for (NavAgent* agent : {&a, &b}) EXPECT_LT(agent->RemainingDistance(), 0.2f);
}

TEST_F(NavigationTest, AnAgentFollowsItsObjectAndStaysWithItWhileKnockedDown) {
    NavAgent& agent = Agent({0, 0, -10});
    agent.Object().SetPosition({0, 0, 15});
    agent.SetDestination({15, 0, 15});
    EXPECT_NEAR(agent.RemainingDistance(), 15, 0.1f);
    RunFor(0.5f);

    agent.updatePosition = false;
    agent.Object().SetPosition({5, 0, 10});
    NavAgent& neighbour = Agent({5.2f, 0, 10});
    RunFor(2);
    EXPECT_TRUE(Near(At(agent), {5, 0, 10}));
    EXPECT_TRUE(Near(agent.NextPosition(), {5, 0, 10}, 0.01f));

    neighbour.Object().Destroy();
    // The target is too close to the wall to stand on, so the agent is put on free ground beside
    // it. Its object goes along although updatePosition is off.
    EXPECT_TRUE(agent.Warp({0, 0, 0.2f}));
    EXPECT_GT(std::abs(At(agent).z), 0.5f) << "out of the wall";
    agent.updatePosition = true;
    RunFor(6);
    EXPECT_TRUE(Near(At(agent), {15, 0, 15}, 0.05f));
}

TEST_F(NavigationTest, AShutGateHoldsAgentsBackUntilItOpensButNotThoseWhoPassGates) {
    NavAgent& rival = Agent({10, 0, -10});
    NavAgent& friendly = Agent({10, 0, -18});
    friendly.passesGates = true;
    rival.SetDestination({10, 0, 10});
    friendly.SetDestination({5, 0, 10});
    RunFor(1);
    gate.SetActive(true);
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        ASSERT_LT(At(rival).z, -0.4f);
    }
    // With the gate shut the rival's path ends in front of it, so little distance remains although
    // the destination is still 10 m behind the wall.
    EXPECT_LT(rival.RemainingDistance(), 0.1f);
    EXPECT_TRUE(Near(At(friendly), {5, 0, 10}, 0.05f));

    gate.SetActive(false);
    RunFor(4);
    EXPECT_TRUE(Near(At(rival), {10, 0, 10}, 0.05f));
}

TEST_F(NavigationTest, AGateThatShutsOnAnAgentPutsItOnTheNearerSide) {
    NavAgent& agent = Agent({10, 0, -0.2f});
    gate.SetActive(true);
    Step();
    EXPECT_LT(At(agent).z, -0.4f);
    agent.SetDestination({0, 0, -10});
    RunFor(4);
    EXPECT_TRUE(Near(At(agent), {0, 0, -10}, 0.05f));
}

TEST_F(NavigationTest, ADestinationWaitsForTheAgentAndLosingTheMeshIsHarmless) {
    auto& agent = NewObject("Early", {0, 0, -10}).Add<NavAgent>();
    agent.SetDestination({2, 0, -10});
    // The new object has not been woken yet, so the destination is kept and the path stays pending
    // until it is.
    EXPECT_TRUE(agent.IsPathPending());
    RunFor(2);
    EXPECT_FALSE(agent.IsPathPending());
    EXPECT_TRUE(Near(At(agent), {2, 0, -10}, 0.05f));

    mesh.Destroy();
    Step();
    // With no mesh left, this and the calls below must do nothing, return false where they return
    // anything, and log no problem.
    agent.SetDestination(kZero);
    Step(5);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.Warp(kUp));
    EXPECT_FALSE(navigation.SamplePosition(kZero, 5));
    EXPECT_TRUE(log.problems.empty());
}

}  // namespace
}  // namespace engine
