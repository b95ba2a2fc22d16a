/*
 * Checks how a lane chooses, spawns and counts its gizmits, and how a director changes its pace.
 * The lane runs 20 m from x 1 to x 21. Choices are driven by a scripted random draw, and the rest
 * by stepping time and counting active gizmits.
 */
#include "game/gizmits/GizmitSpawnDirector.h"
#include "game/gizmits/GizmitSpawner.h"
#include "support/TownTest.h"

namespace {

using namespace engine;
using namespace game;

class LaneTest : public test::TownTest {
protected:
    LaneTest() {
        lane.spawnPoint = NewObject("Start", {1, 0, 0});
        lane.endPoint = NewObject("End", {21, 0, 0});
        lane.gizmitTypes = {Type("Zestling")};
    }

    std::string Pick(float draw) {
        // Replaces any draws left over, so the choice depends on this number alone.
        random.next = {draw};
        const GizmitType* type = lane.GetWeightedRandomType();
        return type ? type->displayName : "none";
    }

    std::vector<Gizmit*> Walkers() { return world.FindAll<Gizmit>(); }

    GizmitSpawner& lane = NewObject("Lane").Add<GizmitSpawner>();
};

TEST_F(LaneTest, ChoosesByWeight) {
    // The entry without a template is skipped and -4 counts as 0, so the total is 4. Draw 0.25
    // lands on 1, which still belongs to A, and 0.26 lands on 1.04, in B.
    lane.gizmitTypes = {{.displayName = "NoTemplate", .weight = 50},
                        Type("Negative", -4),
                        Type("A", 1),
                        Type("B", 3, Rarity::Epic)};
    EXPECT_EQ(Pick(0), "Negative");
    EXPECT_EQ(Pick(0.25f), "A");
    EXPECT_EQ(Pick(0.26f), "B");
    EXPECT_EQ(Pick(1), "B");

    // The first setting for a rarity counts. B drops to 0, the total is 1, and draw 1 falls to A.
    lane.rarityLaneSettings = {{Rarity::Epic, 0}, {Rarity::Epic, 9}};
    EXPECT_EQ(Pick(1), "A");
}

TEST_F(LaneTest, SpawnsAtOnceThenAtItsPaceAndReusesThoseThatReachTheEnd) {
    lane.gizmitTypes = {Type("Jellamp", 1, Rarity::Rare)};
    lane.rarityLaneSettings = {{Rarity::Rare, 1, 1.5f}};
    Step();
    ASSERT_EQ(Walkers().size(), 1u);
    RunFor(1.9f);
    ASSERT_EQ(Walkers().size(), 1u);
    EXPECT_EQ(Walkers()[0]->displayName, "Jellamp");
    EXPECT_TRUE(test::Near(Walkers()[0]->Object().Position(), {1 + 3 * 1.9f, 0, 0}, 0.07f));
    RunFor(0.2f);
    EXPECT_EQ(Walkers().size(), 2u);

    RunFor(60);
    EXPECT_EQ(lane.activeCount, std::ssize(Walkers()));
    // The 20 m take about 6.7 s at 3 m per second. With one start every 2 s, at most four walk at
    // once, so four objects serve the whole minute.
    EXPECT_EQ(world.FindAll<Gizmit>(Search::IncludeInactive).size(), 4u);
}

TEST_F(LaneTest, PickedUpOnesKeepTheirPlaceUnderTheCapUntilTheyWalkToTheEnd) {
    lane.maxActiveGizmits = 1;
    Step();
    Gizmit& taken = *Walkers().at(0);
    // Carried, it still fills the cap of 1, and no other appears for 20 s.
    taken.OnPickedUp(NewObject("Hand", {20, 0, 0}));
    RunFor(20);
    EXPECT_EQ(Walkers().size(), 1u);

    taken.Object().SetParent(nullptr);
    taken.state = State::FreeMoving;
    // Freed at x 20, it has 1 m to go. Then a new one starts near x 1.
    RunFor(0.6f);
    ASSERT_EQ(Walkers().size(), 1u);
    EXPECT_LT(Walkers()[0]->Object().Position().x, 2);
}

TEST_F(LaneTest, WithoutAnyWeightItWarnsOnceAnInterval) {
    lane.gizmitTypes[0].weight = 0;
    lane.SetGlobalSpawnInterval(0.1f);
    RunFor(5);
    EXPECT_EQ(log.Count("[GizmitSpawner] No valid type/prefab."), 3);
    EXPECT_TRUE(Walkers().empty());
}

TEST_F(LaneTest, TheDirectorScalesIntervalsByItsCurveAndLaneFactors) {
    auto& other = NewObject().Add<GizmitSpawner>();
    other.SetEnabled(false);
    auto& director = NewObject().Add<GizmitSpawnDirector>();
    // The empty lane is passed over, and the factor list may be shorter: the last lane has no
    // factor of its own.
    director.lanes = {lane, nullptr, other};
    director.laneIntervalMultipliers = {0.5f};
    director.spawnIntervalOverTime = {{{0, 1}, {1, 0.5f}}};
    RunFor(4.2f);
    EXPECT_FLOAT_EQ(other.globalInterval, 0.5f);
    // Those are the starts at 0, 2, 2.5, 3, 3.5 and 4 s. None has reached the end after 4.2 s.
    EXPECT_EQ(lane.activeCount, 6);  // At once, after 2 s, and from then on every half second.
}

}  // namespace
