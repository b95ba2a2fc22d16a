/*
 * Steps a spawner with a single point through its cycle and reads the countdown label to learn
 * what state that point is in. The constructor sets the spawner up before the first step, and
 * NextText() then advances the world from one label change to the next. Queued values in
 * random.next settle the draws of the following spawn.
 */
#include "game/tsunami/GizmitSpawnerForTsunami.h"
#include "support/TownTest.h"

namespace {

using namespace engine;
using namespace game;

class FreePointsTest : public test::TownTest {
protected:
    FreePointsTest() {
        spawner.gizmitTypes = {Type("Moonwhal", 1, Rarity::Epic)};
        spawner.spawnPoints = {NewObject("Pad", {0, 0, 5})};
        spawner.timerTexts = {label};
    }

    /// The next text that the label shows.
    std::string NextText() {
        const std::string before = label.GetText();
        // The bound ends the loop when the label stays as it is; the old text then comes back to
        // the caller.
        for (int i = 0; i < 1000 && label.GetText() == before; ++i) Step();
        return label.GetText();
    }

    GizmitSpawnerForTsunami& spawner = NewObject("Points").Add<GizmitSpawnerForTsunami>();
    Text& label = NewLabel();
};

TEST_F(FreePointsTest, TheLabelFollowsAPointThroughItsCycle) {
    EXPECT_EQ(NextText(), "VIS: 10s");
    const SceneObject& gizmit = world.Find<Gizmit>()->Object();
    EXPECT_TRUE(test::Near(gizmit.Position(), {0, 0, 5}));

    random.next = {0, 0, 1};  // The cooldown, the type and the life.
    // The countdown shows 0 as well, so 15 down to 0 makes sixteen texts.
    for (int left = 15; left >= 0; --left) {
        EXPECT_EQ(NextText(), fmt::format("CD: {}s", left));
        EXPECT_FALSE(gizmit.IsActive());
    }
    EXPECT_EQ(NextText(), "VIS: 30s");
    EXPECT_TRUE(gizmit.IsActive());
    Step();
    EXPECT_EQ(label.GetText(), "VIS: 10s");
}

TEST_F(FreePointsTest, ATakenGizmitIsReplacedOnlyOnceItIsDestroyed) {
    spawner.rarityTimings = {{Rarity::Epic, 0, 0}};
    Step();
    Gizmit& taken = *world.Find<Gizmit>();
    taken.SetOwner(nullptr, Owner::Player);
    RunFor(40);
    EXPECT_EQ(world.FindAll<Gizmit>(), std::vector{&taken});

    taken.Object().Destroy();
    EXPECT_EQ(NextText(), "VIS: 60s");
    EXPECT_EQ(world.FindAll<Gizmit>().size(), 1u);
}

TEST_F(FreePointsTest, PointsWithoutATypeOrATransformStayEmpty) {
    spawner.spawnPoints.emplace_back();
    const Template prefab = std::exchange(spawner.gizmitTypes[0].prefab, {});
    Step(3);
    EXPECT_EQ(label.GetText(), "VIS: 0s");

    spawner.gizmitTypes[0].prefab = prefab;
    Step(3);
    EXPECT_EQ(world.FindAll<Gizmit>().size(), 1u);
    // Six steps have run by now, yet one problem is logged, so it is not repeated on each step.
    EXPECT_EQ(log.problems.size(), 1u);
}

}  // namespace
