/*
 * Tests picking up, stealing, placing, selling and dropping gizmits through the player's keys and
 * buttons as well as by direct calls. The fixture links the player, the manager's buttons and two
 * bases before the first frame; a test then adds its slots, sets a larger carrying capacity if it
 * needs one, and steps the world. The player and both bases stand on the origin and objects are
 * laid out along x, so the size of x is the distance on which reach and order depend. Outcomes are
 * read from the slots, the save record, the notices and the weight of the carry pose.
 */
#include "PlayerTest.h"
#include "engine/ui/Image.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/player/PlayerGizmitBuyer.h"
#include "game/player/PoseLayers.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using Owner = Gizmit::OwnerType;

class Carrying : public PlayerTest {
protected:
    Carrying() {
        SceneObject& button = NewObject("Interact");
        icon = button.Add<Image>();
        player.interactButton = button.Add<Button>();
        manager.collect = Sprite{"portraits/bat"};
        manager.place = Sprite{"portraits/slap_hand"};
        manager.buyButton->Add<Button>();
        // Only home joins the manager's list of player bases; the rival is told apart by its owner
        // type.
        manager.playerBases->emplace_back(home);
        rival.baseOwner = BaseController::OwnerType::Enemy;
        // This is the mask the base fixture has already set, and it holds the layer that AddGizmit
        // uses.
        body.Add<PlayerGizmitBuyer>().gizmitLayer = player.gizmitLayer;
    }

    static BaseSlot& AddSlot(BaseController& base, float x) {
        SceneObject& object = base.Object().AddChild("Slot", {x, 0, 0});
        object.Add<SphereCollider>(0.1f).SetTrigger();
        return object.Add<BaseSlot>();
    }

    Gizmit& AddGizmit(float x, int sellPrice = 5) {
        SceneObject& object = NewObject("Gizmit", {x, 0, 0});
        object.layer = layers::kGizmit;
        object.Add<SphereCollider>(0.1f).SetTrigger();
        auto& gizmit = object.Add<Gizmit>();
        gizmit.sellPrice = sellPrice;
        world.WakeNewObjects();
        return gizmit;
    }

    // The cash is written after the placing, so that nothing done there can replace it. The frame
    // that follows lets the player react to the filled slot.
    Gizmit& Fill(BaseSlot& slot, int cash = 0) {
        Gizmit& gizmit = AddGizmit(0);
        gizmit.OnPlacedInSlot(slot);
        slot.storedCash = cash;
        Step();
        return gizmit;
    }

    // Returns the new gizmit whether or not the key picked it up, so a test must first have room
    // in the player's hands.
    Gizmit& TakeFromLane(int sellPrice = 5) {
        Gizmit& gizmit = AddGizmit(1, sellPrice);
        driver.TapKey(Key::E);
        return gizmit;
    }

    // Must come before the first frame: the player keeps the capacity it started with, and a later
    // change to the record does not reach it.
    void StartWithCapacity(int capacity) {
        Record().playercapacity = capacity;
        Step();
    }

    bool InteractShown() const { return player.interactButton->Object().IsActive(); }
    bool InCarryPose() const { return animator.LayerWeight(pose::kCarry) == 1; }

    BaseController& home = NewObject("Home").Add<BaseController>();
    BaseController& rival = NewObject("Rival").Add<BaseController>();
    Ref<Image> icon;
};

// A saved capacity of -3 still leaves room for one. Near, at distance 1, wins over far, at 2,
// although far was added first.
TEST_F(Carrying, TheNearestFreeGizmitIsPickedUpUntilTheHandsAreFull) {
    StartWithCapacity(-3);
    Gizmit& far = AddGizmit(2);
    Gizmit& near = AddGizmit(-1);
    // The running timer and the bat in hand are there to show that a pickup ends both.
    near.StartVisibilityTimer(5, {});
    player.ToggleBaseBall();
    driver.TapKey(Key::E);

    EXPECT_EQ(player.carriedGizmit(), &near);
    EXPECT_EQ(near.owner, Owner::Player);
    EXPECT_EQ(near.homeBase, &home);
    EXPECT_EQ(near.Object().Parent(), player.gizmitHoldPoint.Get());
    EXPECT_EQ(near.VisibilityRemaining(), 0);
    EXPECT_TRUE(InCarryPose());
    EXPECT_FALSE(player.hasBaseBallBat);
    EXPECT_TRUE(sounds.Has("Reward"));

    // Far is still offered while the hands are full; the limit is reported only on the click.
    Step();
    ASSERT_TRUE(manager.buyButton->IsActive());
    manager.buyButton->Get<Button>()->onClick.Raise();
    EXPECT_EQ(Notice(), "Carry limit reached!");
    EXPECT_EQ(far.owner, Owner::None);
}

TEST_F(Carrying, AClickTakesNoGizmitTwiceAndNoneThatHasJustVanished) {
    StartWithCapacity(5);
    const auto& click = manager.buyButton->Get<Button>()->onClick;
    AddGizmit(1);
    Step();
    // No frame passes between the clicks, and four hands' worth of room remain, so only a check of
    // the gizmit itself can refuse the second.
    click.Raise();
    click.Raise();
    EXPECT_EQ(player.GetCarriedGizmitCount(), 1);

    Gizmit& vanishing = AddGizmit(1);
    Step();
    // Switched off after the frame that offered it, so the click meets a stale offer.
    vanishing.Object().SetActive(false);
    click.Raise();
    EXPECT_EQ(player.GetCarriedGizmitCount(), 1);
}

TEST_F(Carrying, TakingFromAnOwnSlotPaysItsCashAndCanBeUndone) {
    BaseSlot& slot = AddSlot(home, 2);
    Step();
    Gizmit& gizmit = Fill(slot, 120);
    ASSERT_TRUE(InteractShown());
    EXPECT_EQ(icon->sprite, manager.collect);

    player.interactButton->onClick.Raise();
    Step();
    EXPECT_EQ(player.carriedGizmit(), &gizmit);
    EXPECT_EQ(Record().playerMoney, 120);
    EXPECT_FALSE(slot.isFilled);
    EXPECT_EQ(slot.storedCash, 0);
    EXPECT_EQ(icon->sprite, manager.place);

    // The gizmit goes back to the slot it came from. The hands are then empty, so a second call
    // returns false.
    EXPECT_TRUE(player.TryReturnCarriedToLastSlot());
    EXPECT_EQ(slot.currentGizmit, &gizmit);
    EXPECT_FALSE(InCarryPose());
    EXPECT_FALSE(player.TryReturnCarriedToLastSlot());
}

TEST_F(Carrying, OnlyTheKeyStealsAndOnlyWithRoomAtHome) {
    // At 50 units this slot is out of reach and matters only as room at home; the keys can act on
    // the rival's slot alone.
    BaseSlot& own = AddSlot(home, 50);
    BaseSlot& theirs = AddSlot(rival, 2);
    Step();
    Gizmit& loot = Fill(theirs, 70);
    EXPECT_FALSE(InteractShown());
    EXPECT_FALSE(manager.buyButton->IsActive());
    player.OnInteractButtonClicked();
    EXPECT_EQ(Notice(), "Stealing disabled");

    // The flag alone, without a gizmit, is enough to make the base count as full.
    own.isFilled = true;
    driver.TapKey(Key::R);
    EXPECT_EQ(Notice(), "No empty slot at your base!");
    EXPECT_EQ(theirs.storedCash, 70);
    EXPECT_FALSE(player.IsCarrying());

    own.isFilled = false;
    driver.TapKey(Key::R);
    EXPECT_EQ(player.carriedGizmit(), &loot);
    // Loot is marked Enemy rather than Player, and the slot's 70 is wiped without being paid out.
    EXPECT_EQ(loot.owner, Owner::Enemy);
    EXPECT_EQ(theirs.storedCash, 0);
    EXPECT_EQ(Record().playerMoney, 0);
}

TEST_F(Carrying, PlacingFillsTheNearestSlotsFirstAndStopsAtARivals) {
    BaseSlot& farther = AddSlot(home, 2.8f);
    BaseSlot& nearer = AddSlot(home, -2);
    BaseSlot& outOfReach = AddSlot(home, 3.5f);
    BaseSlot& theirs = AddSlot(rival, 1.5f);
    StartWithCapacity(3);
    const Gizmit* carried[] = {&TakeFromLane(), &TakeFromLane(), &TakeFromLane()};

    // The rival's empty slot, at 1.5, is the nearest and blocks the whole press, though two own
    // slots are in reach.
    driver.TapKey(Key::R);
    EXPECT_EQ(player.GetCarriedGizmitCount(), 3);
    EXPECT_FALSE(InteractShown());

    // Once filled, it no longer blocks. One press then places the first gizmit at distance 2 and
    // the second at 2.8; the slot at 3.5 is too far, so the third stays in hand.
    theirs.isFilled = true;
    driver.TapKey(Key::R);
    EXPECT_EQ(nearer.currentGizmit, carried[0]);
    EXPECT_EQ(farther.currentGizmit, carried[1]);
    EXPECT_FALSE(outOfReach.isFilled);
    EXPECT_EQ(player.carriedGizmit(), carried[2]);
    EXPECT_TRUE(InCarryPose());
}

TEST_F(Carrying, SellingGoesInCarryOrderAndSaves) {
    StartWithCapacity(3);
    EXPECT_FALSE(player.SellOneCarriedGizmit());
    const Ref<Gizmit> first = TakeFromLane(30);
    // Destroyed while carried: its 1000 drops out of the total, which leaves 30 + 12 = 42.
    TakeFromLane(1000).Object().Destroy();
    TakeFromLane(12);
    EXPECT_EQ(player.GetCarriedSellValue(), 42);

    // The destroyed gizmit still takes its turn: the second sale succeeds but the balance stays at
    // 30, and the third adds 12.
    for (const int balance : {30, 30, 42}) {
        EXPECT_TRUE(InCarryPose());
        EXPECT_TRUE(player.SellOneCarriedGizmit());
        EXPECT_EQ(Stored().playerMoney, balance);
    }
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(InCarryPose());
}

TEST_F(Carrying, AKnockDownScattersAllWhereTheHitLandedToBePickedUpAgain) {
    StartWithCapacity(2);
    const Gizmit* carried[] = {&TakeFromLane(), &TakeFromLane()};
    // The block covers the landing place with its top at 1.5, so a drop that took it for ground
    // would leave the gizmits up there.
    SceneObject& attacker = AddBlock({0, 0.75f, 0}, {3, 1.5f, 3});
    attacker.layer = layers::kEnemy;
    int drops = 0;
    PlayerActionMaster::OnPlayerDroppedGizmit.Add(player, [&] { ++drops; });

    // The argument is where the hit comes from, so the player is thrown towards positive z while
    // the gizmits must stay near the origin.
    reaction.OnHitByEnemy({0, 0, -1});
    RunFor(2);
    for (const Gizmit* gizmit : carried) {
        EXPECT_TRUE(Near(Flattened(gizmit->Object().Position()), kZero, 0.6f));
        EXPECT_NEAR(gizmit->Object().Position().y, 0.05f, 1e-3f) << "on the ground, not on the attacker";
        EXPECT_EQ(gizmit->owner, Owner::None);
        EXPECT_EQ(gizmit->state, Gizmit::GizmitState::FreeMoving);
    }
    EXPECT_FALSE(InCarryPose());
    // Dropping with empty hands raises no event, and the two gizmits lost before raised one
    // between them.
    player.DropCarriedGizmits(kZero);
    EXPECT_EQ(drops, 1);

    driver.TapKey(Key::E);
    EXPECT_TRUE(player.IsCarrying());
}

}  // namespace
}  // namespace test
