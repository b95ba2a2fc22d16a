/*
 * Runs the refill manager on a rival's base with three slots and checks when an empty slot is
 * filled, with which type and at what size. A slot is filled between two and three seconds after
 * it falls empty, so the tests look shortly before and after those times.
 */
#include "game/bases/GizmitSlotRefillManager.h"
#include "support/TownTest.h"

namespace {

using namespace engine;
using namespace game;
using test::Near;

class RefillTest : public test::TownTest {
protected:
    // Two types are the least that let a replacement differ from the stolen gizmit. The body runs
    // after the members below are set up, so refill can be used here.
    RefillTest() { refill.gizmitTypes = {Type("Zestling"), Type("Toastle")}; }

    Gizmit* In(int slot) const { return den.slots[slot]->currentGizmit.Get(); }

    // Has to stay above refill, which is added to this base's object while the members are
    // initialised.
    BaseController& den = NewBase(Side::Enemy, 3);
    GizmitSlotRefillManager& refill = den.Object().Add<GizmitSlotRefillManager>();
};

TEST_F(RefillTest, AnEmptiedSlotGetsAnotherTypeWithinThreeSecondsEveryTime) {
    RunFor(2.1f);
    // Six rounds make a lucky pass unlikely: a fair pick between two types would differ each time
    // only once in 64 runs.
    for (int theft = 0; theft < 6; ++theft) {
        Gizmit* stolen = In(0);
        ASSERT_NE(stolen, nullptr);
        EXPECT_EQ(stolen->owner, Owner::Enemy);
        EXPECT_TRUE(Near(stolen->Object().Scale(), Vec3{0.7f}));

        stolen->OnPickedUp(NewObject("Hand"));
        RunFor(1.9f);
        EXPECT_EQ(In(0), nullptr);
        RunFor(1.2f);
        ASSERT_NE(In(0), nullptr);
        EXPECT_NE(In(0)->displayName, stolen->displayName);
    }
}

TEST_F(RefillTest, SlotsThatWereFilledOrReservedMeanwhileAreLeftAlone) {
    RunFor(1);
    // Both changes fall into the first wait. Slot 0 is reserved and stays empty, slot 1 is filled
    // by hand, and only slot 2 is refilled, which makes two gizmits in all.
    den.ReserveFreeSlot();
    Gizmit& placed = NewGizmit();
    placed.OnPlacedInSlot(*den.slots[1]);
    RunFor(5);
    EXPECT_EQ(In(0), nullptr);
    EXPECT_EQ(In(1), &placed);
    EXPECT_EQ(world.FindAll<Gizmit>().size(), 2u);
}

TEST_F(RefillTest, ASpawnPointServesOnce) {
    refill.spawnPoints = {NewObject("Point")};
    refill.spawnPoints[0]->SetLocalScale(2);
    RunFor(2.1f);
    // The point's scale of 2 multiplies the usual 0.7. The second slot finds the point used up and
    // gets plain 0.7.
    EXPECT_TRUE(Near(In(0)->Object().Scale(), Vec3{1.4f}));
    EXPECT_TRUE(Near(In(0)->Object().Position(), den.slots[0]->Object().Position()));
    EXPECT_TRUE(Near(In(1)->Object().Scale(), Vec3{0.7f}));
}

TEST_F(RefillTest, KeepsTryingWhileNothingHasWeight) {
    refill.gizmitTypes = {Type("Zestling", 0)};
    RunFor(5);
    EXPECT_EQ(In(0), nullptr);
    refill.gizmitTypes[0].weight = 1;
    RunFor(3.1f);
    EXPECT_NE(In(0), nullptr);
}

TEST_F(RefillTest, GoesOnAfterBeingDeactivatedDuringAWait) {
    RunFor(1);
    den.Object().SetActive(false);
    // A frame has to pass while the base is inactive, so that the wait is really interrupted.
    Step();
    den.Object().SetActive(true);
    RunFor(2.1f);
    EXPECT_FALSE(den.HasFreeSlot());
}

}  // namespace
