/*
 * Checks how a chasing monster picks its patrol points, when it starts and ends a chase, and where
 * it may go. The fixture puts it at (-5, 0, 90) on the shared mesh with a least z of 50. The tests
 * move the player with or without a gizmit, step time, and read the state, the warning image and
 * the logged blows.
 */
#include "EnemyTest.h"
#include "game/enemies/MonsterChaserAI.h"
#include "game/gizmits/Gizmit.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using State = MonsterChaserAI::State;

class Monster : public EnemyTest {
protected:
    Monster() {
        AddMesh();
        monster.enemyActionMaster = beast.Get<EnemyActionMaster>();
        monster.minZ = 50;
        manager.WarningImage = warning;
        warning.SetActive(false);
    }

    void PutPlayer(Vec3 position, bool carrying) {
        body.SetPosition(position);
        player.carriedGizmits.clear();
        // The list is emptied first, so a player put down twice as a carrier still carries one
        // gizmit.
        if (carrying) player.carriedGizmits.emplace_back(gizmit);
    }

    float SecondsUntilState(State state) {
        return SecondsUntil([&] { return monster.GetState() == state; });
    }

    // Members are initialised in this order, and the agent and the monster are added to `beast`,
    // so it has to come first.
    SceneObject& beast = AddStriker({-5, 0, 90}).Object();
    NavAgent& agent = beast.Add<NavAgent>();
    MonsterChaserAI& monster = beast.Add<MonsterChaserAI>();
    SceneObject& warning = NewObject("Warning");
    Gizmit& gizmit = NewObject("Gizmit").Add<Gizmit>();
};

TEST_F(Monster, PatrolsItsOwnSideBeyondItsLeastZWithoutWaiting) {
    monster.boundaryRef = NewObject("Boundary", {3, 0, 0});
    monster.stayLeftSide = false;
    Step();
    EXPECT_GT(monster.PatrolPoints().size(), 10u);
    for (const Vec3 point : monster.PatrolPoints()) EXPECT_TRUE(point.x >= 3.5f && point.z >= 50);

    float walked = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        const Vec3 from = beast.Position();
        Step();
        walked += glm::distance(from, beast.Position());
    }
    // The 3000 frames count as 60 seconds. A wait at the patrol points would leave the sum short
    // by more than 8 m.
    EXPECT_NEAR(walked, 60 * monster.walkSpeed, 8);
}

TEST_F(Monster, WithoutPointsOnTheMeshItTakesItsOwnPositionWithinBounds) {
    monster.boundaryX = -100;
    monster.minZ = 95;
    Step();
    EXPECT_EQ(monster.PatrolPoints(), (std::vector<Vec3>{{-100.5f, 0, 95}}));
    EXPECT_NEAR(beast.Position().z, 95, 0.1f);
}

TEST_F(Monster, ChasesOnlyACarrierOnOrPastTheLineOfThePlayersParent) {
    body.SetParent(&NewObject("Parent", {0, 0, 10}));
    Step();
    for (const auto& [z, carrying, chased] :
         {std::tuple{80.0f, false, false}, {55.99f, true, false}, {56.0f, true, true}}) {
        // The parent at z 10 shifts the line to 56, so 55.99 is still short of it.
        PutPlayer({10, 0, z}, carrying);
        Step();
        EXPECT_EQ(monster.GetState(), chased ? State::Chase : State::Patrol) << z;
        EXPECT_EQ(warning.IsActive(), chased) << z;
    }
    monster.SetEnabled(false);
    EXPECT_FALSE(warning.IsActive());
}

TEST_F(Monster, RunsThePlayerDownEvenInThePauseStrikesOnceAndRests) {
    manager.PauseGame = true;
    PutPlayer({5, 0, 60}, true);
    EXPECT_NEAR(SecondsUntilState(State::Cooldown), 3, 0.2f);
    EXPECT_FALSE(warning.IsActive());
    EXPECT_NEAR(SecondsUntilState(State::Patrol), 2, 0.03f);
    EXPECT_EQ(blows.origins.size(), 1u);
}

TEST_F(Monster, RestsWithoutStrikingWhenTheGizmitIsDroppedOrThePlayerIsOutOfItsGround) {
    PutPlayer({5, 0, 60}, true);
    RunFor(1);
    PutPlayer({5, 0, 60}, false);
    Step();
    EXPECT_EQ(monster.GetState(), State::Cooldown);

    PutPlayer({5, 0, 46}, true);
    RunFor(15);
    EXPECT_TRUE(Near(beast.Position(), {5, 0, 50}, 2.3f));
    // The player stands 4 m beyond the bound, so the monster halts near (5, 0, 50) and cannot
    // reach it.
    EXPECT_GE(beast.Position().z, 50);
    EXPECT_TRUE(blows.origins.empty());
}

}  // namespace
}  // namespace test
