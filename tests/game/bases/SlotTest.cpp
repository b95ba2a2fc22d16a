/*
 * Follows a gizmit through a base slot: it is seated, earns cash for the player, and is collected
 * from or sold. The tests share a player's base with three slots and a rival's with one. Most of
 * them seat the gizmit directly in the first slot, while the last one goes through the base, which
 * picks the slot itself. Payouts are read from the player's record, and refusals from the log.
 */
#include "support/TownTest.h"

namespace {

using namespace engine;
using namespace game;
using test::Near;

constexpr std::int32_t kMostCash = std::numeric_limits<std::int32_t>::max();

class SlotTest : public test::TownTest {
protected:
    // Both bases exist by now, since members are initialised before this body, and the step lets
    // them start before a test touches their slots.
    SlotTest() { Step(); }

    // Seating a gizmit clears the slot's stored cash, so a test has to set storedCash after this
    // call.
    BaseSlot& Fill(BaseController& base, std::int32_t income) {
        Gizmit& gizmit = NewGizmit();
        gizmit.productionPerSecond = income;
        base.slots[0]->AssignGizmit(&gizmit);
        return *base.slots[0];
    }

    BaseController& home = NewBase(Side::Player, 3);
    BaseController& den = NewBase(Side::Enemy, 1);
};

TEST_F(SlotTest, AssigningSeatsAGizmitAtItsOwnSizeForTheBasesOwner) {
    BaseSlot& slot = *den.slots[0];
    // The seat is raised by one, turned a quarter and scaled by 4. The gizmit must take over its
    // place and direction but keep a world scale of 1.
    slot.gizmitContainer = slot.Object().AddChild("Seat", kUp, FromEuler({0, 90, 0}));
    slot.gizmitContainer->SetLocalScale(4);
    slot.storedCash = 9;
    const Gizmit& gizmit = *Fill(den, 1).currentGizmit;

    EXPECT_TRUE(Near(gizmit.Object().Position(), {0, 1, 20}));
    EXPECT_TRUE(Near(gizmit.Object().Forward(), kRight));
    EXPECT_TRUE(Near(gizmit.Object().Scale(), kOne));
    EXPECT_EQ(gizmit.owner, Owner::Enemy);
    EXPECT_EQ(gizmit.homeBase, &den);
    // Seating directly in a slot leaves this state; going through the base's AssignSlot ends in
    // InBaseSlot instead.
    EXPECT_EQ(gizmit.state, State::FreeMoving);
    EXPECT_EQ(slot.storedCash, 0);
    EXPECT_TRUE(slot.CanPickUp());
}

TEST_F(SlotTest, AssigningIsRefusedWithoutAGizmitOrABase) {
    auto& stray = NewObject("Stray").Add<BaseSlot>();
    stray.AssignGizmit(nullptr);
    stray.AssignGizmit(&NewGizmit());
    EXPECT_FALSE(stray.isFilled);
    EXPECT_TRUE(log.Has("[BaseSlot] AssignGizmit got null gizmit."));
    EXPECT_TRUE(log.Has("[BaseSlot] myBase is null on slot 'Stray' while assigning 'Zestling"));
}

TEST_F(SlotTest, OnlyThePlayersSlotsEarnAndATickDropsItsOvershoot) {
    BaseSlot &own = Fill(home, 3), &rival = Fill(den, 3);
    // A tick takes six such frames, 1.14 s. Were the overshoot carried over, a third would come by 3.04 s.
    for (int frame = 0; frame < 16; ++frame) world.Step(0.19f);
    // Ticks come at frames 6 and 12 and pay 3 each. The four frames after them are what the timer
    // holds.
    EXPECT_EQ(own.storedCash, 6);
    EXPECT_NEAR(own.timer, 4 * 0.19f, 1e-4f);
    EXPECT_EQ(Shown(own.cashText), "$6");
    EXPECT_EQ(rival.storedCash, 0);
}

TEST_F(SlotTest, ThePlayerCollectsByWalkingOntoAnOwnSlot) {
    den.Object().SetPosition({0, 0, -20});
    // With no income the cash changes only where the test sets it.
    BaseSlot &own = Fill(home, 0), &rival = Fill(den, 0);
    StepOn(own);
    EXPECT_EQ(sounds.Count("cashregisterSound"), 0);

    own.storedCash = rival.storedCash = 12;
    StepOn(own, "Enemy");
    StepOn(rival);
    EXPECT_EQ(Record().playerMoney, 0);

    StepOn(own);
    EXPECT_EQ(Record().playerMoney, 12);
    EXPECT_EQ(Shown(own.cashText), "$0");
    EXPECT_EQ(sounds.Count("cashregisterSound"), 1);
    EXPECT_TRUE(log.Has("Collected 12 from slot Slot0"));
}

TEST_F(SlotTest, SellingPaysCashAndPriceAndDestroysTheGizmit) {
    BaseSlot& slot = Fill(home, 0);
    const Ref<Gizmit> gizmit = slot.currentGizmit;
    slot.storedCash = 12;
    slot.Sell();
    // The second sale finds the slot empty and must pay nothing: 12 stored plus the price of 5
    // stays 17.
    slot.Sell();
    // The gizmit is gone only after a step, and then the reference tests false.
    Step();
    EXPECT_EQ(Record().playerMoney, 17);
    EXPECT_TRUE(log.Has("[Base] Sold Zestling from Slot0 for 17"));
    EXPECT_FALSE(gizmit);
    EXPECT_FALSE(slot.isFilled);
    EXPECT_EQ(Shown(slot.cashText), "");
}

TEST_F(SlotTest, OnlyThePlayerLeavingTheOfferedSlotWithdrawsTheSale) {
    BaseSlot& slot = Fill(home, 0);
    manager.ShowSellButton(&slot);
    StepOn(*home.slots[1]);
    StepOn(slot, "Enemy");
    EXPECT_EQ(Shown(manager.sellButtonText), "Sell $5");
    StepOn(slot);
    EXPECT_EQ(Shown(manager.sellButtonText), "");
}

TEST_F(SlotTest, CashAndSellAmountStopAtTheirLimit) {
    BaseSlot& slot = Fill(home, 12000);
    // One below the limit, so the first tick of 12000 would overflow an int. The sell amount adds
    // the price to the full cash and must stop there too.
    slot.storedCash = kMostCash - 1;
    RunFor(2.5f);
    EXPECT_EQ(Shown(slot.cashText), "$2,147,483,647");
    EXPECT_EQ(slot.GetSellAmount(), kMostCash);
}

TEST_F(SlotTest, FreeSlotsAreHandedOutInOrderUntilNoneIsLeft) {
    // A reserved slot counts as taken though it holds no gizmit, so the next one goes to slot 1.
    EXPECT_EQ(home.slots[0], home.ReserveFreeSlot());
    home.AutoPlaceGizmitInEmptySlot(NewGizmit());
    EXPECT_TRUE(home.slots[1]->HoldsGizmit());

    Gizmit& last = NewGizmit();
    EXPECT_TRUE(home.AssignSlot(last));
    EXPECT_EQ(last.state, State::InBaseSlot);
    EXPECT_EQ(last.currentBase, &home);
    EXPECT_TRUE(Near(last.Object().Position(), home.slots[2]->Object().Position()));

    EXPECT_FALSE(home.HasFreeSlot());
    EXPECT_EQ(home.ReserveFreeSlot(), nullptr);
    EXPECT_FALSE(home.AssignSlot(NewGizmit()));
    home.AutoPlaceGizmitInEmptySlot(NewGizmit());
    EXPECT_TRUE(log.Has("No empty slot found"));
}

}  // namespace
