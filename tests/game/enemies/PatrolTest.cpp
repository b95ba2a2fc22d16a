/*
 * Checks the patrol of an ordinary enemy: its choice of points, its waits, and how pauses and
 * knockdowns interrupt the walk. Most tests place bases whose entries are the only destinations,
 * which makes the route predictable, then step time and compare positions. Pauses go through the
 * horde brain and blows through the hit reaction, and both stop the same agent, so several tests
 * overlap them to see that neither releases the other's hold.
 */
#include "EnemyTest.h"
#include "game/bases/BaseController.h"
#include "game/enemies/EnemyHordeBrain.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class Patrol : public EnemyTest {
protected:
    Patrol() { AddMesh(); }

    BaseController& AddBase(Vec3 position, Vec3 entry) {
        auto& base = NewObject("Base", position).Add<BaseController>();
        // The entry is an object of its own, not a child of the base, so a test can place it
        // anywhere, even off the mesh.
        base.entryPoint = NewObject("Entry", entry);
        return base;
    }

    /// It walks between the entries of the bases and nowhere else.
    Rival AddCaller(Vec3 position) {
        const Rival rival = AddRival(position);
        rival.patrol.useRandomNavmeshPoints = false;
        rival.patrol.randomOffset = 0;
        return rival;
    }
};

TEST_F(Patrol, StartsAtItsBaseAndListsEntriesThenRandomPointsThatKeepTheirDistance) {
    const Rival rival = AddRival({0, 0, 80});
    rival.patrol.enemyBase = AddBase({-10, 0, 0}, {-5, 0, 5});
    AddBase({60, 0, 0}, {24, 0, 0});  // More than 3 m from the mesh.
    rival.patrol.randomPatrolPoints = 12;
    Step();

    EXPECT_TRUE(Near(rival.object.Position(), {-10, 0, 0}, 0.2f));
    const auto& points = rival.patrol.PatrolPoints();
    // The 12 include the entry of the near base, which leaves 11 random points. The far entry at x
    // 24 lies 4 m past the edge and is not listed.
    ASSERT_EQ(points.size(), 12u);
    EXPECT_TRUE(Near(points[0], {-5, 0, 5}, 1.5f));
    for (std::size_t i = 1; i < points.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) EXPECT_GE(glm::distance(points[i], points[j]), 4);
    }
}

TEST_F(Patrol, FallsBackOnItsOwnPositionAndNeedsNoAgent) {
    auto& patrol = NewObject("Enemy", {3, 0, 4}).Add<SmartEnemyAI>();
    // The mesh is there, but no point on it matches this area, so the list falls back to the
    // enemy's own position. Pausing and resuming must also work without an agent.
    patrol.navMeshAreaMask = MaskOfArea(5);
    RunFor(3);
    patrol.PauseEnemy();
    patrol.ResumeEnemy();
    EXPECT_EQ(patrol.PatrolPoints(), (std::vector<Vec3>{{3, 0, 4}}));
}

TEST_F(Patrol, RunsFacingItsWayWaitsTwoSecondsAndGoesToAnotherPoint) {
    AddBase(kZero, {-10, 0, 10});
    AddBase(kZero, {10, 0, 10});
    const Rival rival = AddCaller({0, 0, 10});
    const Animator& legs = *rival.reaction.animator;
    RunFor(1);
    // Either entry may come first, so the side is read from the walk: 1 or -1. Had the enemy not
    // moved, it would be 0 and the facing check would fail.
    const float side = glm::sign(rival.object.Position().x);
    EXPECT_TRUE(Near(rival.object.Forward(), kRight * side, 0.05f));
    EXPECT_NEAR(legs.GetFloat("Speed"), 1, 0.02f);

    for (const float end : {side, -side, side, -side}) {
        // The result is not looked at, because a timeout shows up in the position check that
        // follows.
        SecondsUntil([&] { return rival.agent.isStopped; });
        EXPECT_TRUE(Near(rival.object.Position(), {10 * end, 0, 10}, 0.65f));
        EXPECT_NEAR(legs.GetFloat("Speed"), 0, 0.02f);
        EXPECT_NEAR(SecondsUntil([&] { return !rival.agent.isStopped; }), 2, 0.03f);
    }
}

TEST_F(Patrol, ASecondWithoutProgressSendsItElsewhere) {
    AddBase(kZero, {-10, 0, 10});
    AddBase(kZero, {10, 0, 10});
    const Rival rival = AddCaller({0, 0, 10});
    // At this speed it covers only 5 cm in a second, which counts as no progress. The other entry
    // is then the only different destination.
    rival.patrol.runSpeed = 0.05f;
    Step();
    const Vec3 first = rival.agent.Destination();
    EXPECT_NEAR(SecondsUntil([&] { return rival.agent.Destination() != first; }), 1, 0.03f);
}

TEST_F(Patrol, OneResumeEndsAnyNumberOfPausesAndLeavesItUnarmedOnItsWay) {
    AddBase(kZero, {0, 0, 90});
    const Rival rival = AddCaller({0, 0, 10});
    auto& horde = NewObject("Horde").Add<EnemyHordeBrain>();
    RunFor(1);
    rival.action.EquipBaseBall(false);

    horde.PauseEnemies();
    // Pauses are not counted: after two of them, the single resume below must set the enemy moving
    // again.
    horde.PauseEnemies();
    RunFor(0.2f);
    const Vec3 held = rival.object.Position();
    RunFor(20);
    EXPECT_TRUE(Near(rival.object.Position(), held));
    EXPECT_FALSE(rival.action.baseBallObj->IsActive() || rival.action.slapHandObj->IsActive());

    horde.ResumeEnemies();
    RunFor(1);
    EXPECT_FALSE(manager.PauseGame);
    EXPECT_GT(rival.object.Position().z, held.z + 5);
}

TEST_F(Patrol, AKnockedDownRivalSlidesLiesStillAndGetsUpWhereItLies) {
    AddBase(kZero, {-15, 0, 10});
    AddBase(kZero, {15, 0, 10});
    const Rival rival = AddCaller({0, 0, 10});
    rival.reaction.downDuration = 3;  // Long enough to count as stuck.
    RunFor(0.5f);

    const Pose struck = rival.object.WorldPose();
    const Vec3 lying = struck.position + kForward * 2.0f;
    // The blow comes from 1 m behind and 1 m up. The height is ignored, so it slides 2 m along +z
    // although it was running along x.
    rival.reaction.OnHit(struck.position + Vec3{0, 1, -1});
    RunFor(0.3f);
    EXPECT_TRUE(rival.reaction.animator->GetBool("Blow"));
    // A blow from the side and a resume while it is down must change nothing: no second slide, no
    // new count, no early start.
    rival.reaction.OnHit(lying + kRight);
    rival.patrol.ResumeEnemy();

    const float down = SecondsUntil([&] {
        if (!rival.reaction.IsDown()) return true;
        // Moving or turning ends the wait early, and the time below then comes out too short.
        return !rival.agent.isStopped || AngleBetween(rival.object.Rotation(), struck.rotation) > 0.5f;
    });
    // With the 0.3 s already run, it is down for about 3.2 s. A count restarted by the second blow
    // would last longer.
    EXPECT_NEAR(down, 2.9f, 0.05f);
    EXPECT_TRUE(Near(rival.object.Position(), lying, 0.1f));
    RunFor(1);
    EXPECT_GT(glm::distance(rival.object.Position(), lying), 4);
}

TEST_F(Patrol, ARivalThatGetsUpDuringThePauseWaitsForItsEnd) {
    AddBase(kZero, {0, 0, 90});
    const Rival rival = AddCaller({0, 0, 10});
    auto& horde = NewObject("Horde").Add<EnemyHordeBrain>();
    Step();
    rival.reaction.OnHit(rival.object.Position());  // From its own spot: it goes backwards.
    horde.PauseEnemies();
    // Four seconds outlast the time on the ground, so it gets up while the pause still holds.
    RunFor(4);
    EXPECT_FALSE(rival.reaction.IsDown());
    EXPECT_TRUE(Near(rival.object.Position(), {0, 0, 8}, 0.15f));

    horde.ResumeEnemies();
    RunFor(1);
    EXPECT_GT(rival.object.Position().z, 12);
}

TEST_F(Patrol, GettingUpRestartsADisabledAgentOnlyNearTheMesh) {
    // The mesh ends near x 20, so the first rival is about 1 m off it and the second about 3 m.
    for (const auto& [x, restarts] : {std::pair{21.0f, true}, {23.0f, false}}) {
        const Rival rival = AddRival({x, 0, 10});
        rival.agent.SetEnabled(false);
        Step();
        rival.reaction.OnBlowFinished();
        EXPECT_EQ(rival.agent.IsOnNavMesh(), restarts) << x;
    }
}

}  // namespace
}  // namespace test
