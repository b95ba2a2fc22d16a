/*
 * Breaks crates by damage or directly, and checks the burst, the gizmit that comes out and the
 * state it is in. Each crate gets its fields first and is then woken, and the bursts of all crates
 * in a test add up in one counter.
 */
#include "engine/scene/Pool.h"
#include "game/gizmits/GizmitBox.h"
#include "support/TownTest.h"

namespace {

using namespace engine;
using namespace game;

class CrateTest : public test::TownTest {
protected:
    GizmitBox& NewCrate(float health) {
        auto& crate = NewObject("Crate", {5, 0, 5}).Add<GizmitBox>();
        crate.currentHealth = health;
        crate.gizmitPrefabs = {type.prefab};
        crate.breakFx = {"Burst", [this](SceneObject&) { ++bursts; }};
        world.WakeNewObjects();
        return crate;
    }

    const GizmitType type = Type("Zestling");
    int bursts = 0;
};

TEST_F(CrateTest, BreaksOnceWhenItsHealthRunsOut) {
    // From 30, the third blow of 10 breaks it and the fourth finds it already broken.
    GizmitBox& crate = NewCrate(500);  // Held to the most, 30.
    crate.TakeDamage(10);
    crate.TakeDamage(10);
    EXPECT_TRUE(crate.Object().IsActive());
    crate.TakeDamage(10);
    crate.TakeDamage(10);
    EXPECT_FALSE(crate.Object().IsActive());
    EXPECT_EQ(bursts, 1);
    ASSERT_EQ(world.FindAll<Gizmit>().size(), 1u);
    EXPECT_TRUE(test::Near(world.Find<Gizmit>()->Object().Position(), {5, 0, 5}));
}

TEST_F(CrateTest, AnEmptyOneOnlyBurstsAndOneWithoutHealthNeverDoes) {
    NewCrate(-1).TakeDamage(100);
    EXPECT_EQ(bursts, 0);

    GizmitBox& empty = NewCrate(30);
    empty.gizmitPrefabs.clear();
    empty.TakeDamage(100);
    EXPECT_EQ(bursts, 1);
    EXPECT_EQ(world.Find<Gizmit>(), nullptr);
}

TEST_F(CrateTest, AGizmitThatWasSoldComesOutFree) {
    Gizmit& sold = NewGizmit(type);
    sold.SetOwner(nullptr, Owner::Player);
    sold.OnPickedUp(NewObject("Hand"));
    // The gizmit goes back owned and carried. The crate uses the same prefab, so the pool hands
    // out this very object, and its old state must be gone.
    world.Use<Pool>().Return(sold.Object());

    NewCrate(30).Break();
    ASSERT_EQ(world.Find<Gizmit>(), &sold);
    EXPECT_EQ(sold.owner, Owner::None);
    EXPECT_EQ(sold.state, State::FreeMoving);
}

}  // namespace
