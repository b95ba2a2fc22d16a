/*
 * Follows a gizmit through its life: labels, countdown, free walk, purchase, slot, carrying, theft
 * and reuse from the pool. Owner, state, parent and slot have to change together, so the tests
 * make one call and then check the others. Time runs by stepping, and expired countdowns of all
 * gizmits in a test add up in one counter, which makes the expected numbers running totals.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Pool.h"
#include "game/gizmits/GizmitLook.h"
#include "game/gizmits/GizmitSpawner.h"
#include "support/TownTest.h"

namespace {

using namespace engine;
using namespace game;
using test::Near;

class GizmitTest : public test::TownTest {
protected:
    void StartTimer(Gizmit& gizmit, float seconds) {
        gizmit.StartVisibilityTimer(seconds, {manager, [this] { ++expiries; }});
    }

    int expiries = 0;
};

TEST_F(GizmitTest, LabelsShowTheTypeAndFaceTheCamera) {
    GizmitType type = Type("Teapuff");
    for (const auto& [income, text] : {std::pair{999, "$999/s"}, {1500, "$1.5K/s"}, {2'500'000, "$2.5M/s"}}) {
        type.productionPerSecond = income;
        EXPECT_EQ(Shown(NewGizmit(type).incomeText), text);
    }

    Gizmit& gizmit = NewGizmit(type);
    manager.mainCamera->Object().SetRotation(FromEuler({20, 70, 0}));
    Step();
    EXPECT_EQ(Shown(gizmit.nameText), "Teapuff");
    EXPECT_EQ(Shown(gizmit.timetovisible), "");
    // Only the labels turn with the camera; the gizmit itself keeps facing +z.
    EXPECT_TRUE(Near(gizmit.nameText->Object().Forward(), manager.mainCamera->Object().Forward()));
    EXPECT_TRUE(Near(gizmit.Object().Forward(), kForward));
}

TEST_F(GizmitTest, CountdownShowsWholeSecondsAndExpiresOnce) {
    Gizmit& gizmit = NewGizmit();
    StartTimer(gizmit, 10);
    EXPECT_EQ(Shown(gizmit.timetovisible), "10s");
    RunFor(7.4f);
    // After 7.4 s, 2.6 s remain, and the label rounds up to 3.
    EXPECT_EQ(Shown(gizmit.timetovisible), "3s");
    EXPECT_EQ(expiries, 0);
    RunFor(4);
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(Shown(gizmit.timetovisible), "");

    StartTimer(gizmit, 0);
    // Zero and negative times expire inside the call, without a step: 1 + 2 = 3.
    StartTimer(gizmit, -5);
    EXPECT_EQ(expiries, 3);
}

TEST_F(GizmitTest, CountdownEndsSilentlyOnceOwnedCarriedOrStopped) {
    Gizmit* gizmits[] = {&NewGizmit(), &NewGizmit(), &NewGizmit()};
    for (Gizmit* gizmit : gizmits) StartTimer(*gizmit, 1);
    gizmits[0]->SetOwner(nullptr, Owner::Player);
    gizmits[1]->OnPickedUp(NewObject("Hand"));
    gizmits[2]->StopVisibilityTimer();
    Step();
    for (Gizmit* gizmit : gizmits) EXPECT_EQ(Shown(gizmit->timetovisible), "");

    // Zero would expire at once, but this gizmit has an owner, so its callback stays silent.
    StartTimer(*gizmits[0], 0);
    RunFor(2);
    EXPECT_EQ(expiries, 0);
}

TEST_F(GizmitTest, OnlyAnUnownedOneVanishesAtTheEndOfItsWalk) {
    SceneObject& end = NewObject("End", {4, 0, 0});
    // The references show whether a gizmit is still there after the walk.
    const Ref<Gizmit> stray = NewGizmit(), owned = NewGizmit();
    stray->StartFreeMove(&end, 2);
    owned->StartFreeMove(&end, 2);
    owned->SetOwner(nullptr, Owner::Player);
    RunFor(1);
    EXPECT_TRUE(Near(stray->Object().Position(), {2, 0, 0}));
    // The 4 m take 2 s at this speed, so both have reached the end by now.
    RunFor(2);
    EXPECT_FALSE(stray);
    ASSERT_TRUE(owned);
    EXPECT_TRUE(Near(owned->Object().Position(), {4, 0, 0}, 0.05f));
}

TEST_F(GizmitTest, WalksHomeIntoItsReservedSlotOrStaysAtTheEntrance) {
    // The top of the floor is at y 0, and the mesh needs it to exist before the step.
    NewObject("Floor", {0, -0.5f, 10}).Add<BoxCollider>(Vec3{40, 1, 40});
    NewObject().Add<NavMesh>();
    BaseController& home = NewBase(Side::Player, 1);
    home.entryPoint = NewObject("Entry", {0, 0, 8});
    Step();

    Gizmit& guest = NewGizmit();
    // The slot is reserved before the purchase, because the walk ends in the slot assigned here.
    guest.assignedSlot = home.ReserveFreeSlot();
    guest.Buy(Owner::Player, &home);
    EXPECT_EQ(sounds.Count("Zestling"), 1);
    RunFor(1);
    EXPECT_EQ(guest.state, State::GoingToBase);
    // A reserved slot holds no gizmit until the guest arrives.
    EXPECT_FALSE(home.slots[0]->currentGizmit);
    RunFor(5);
    EXPECT_EQ(guest.state, State::InBaseSlot);
    EXPECT_EQ(home.slots[0]->currentGizmit, &guest);
    EXPECT_TRUE(Near(guest.Object().Position(), home.slots[0]->Object().Position()));

    Gizmit& homeless = NewGizmit();
    // No slot was assigned, so it stops at the entrance, keeps its state and has its agent
    // switched off.
    homeless.Buy(Owner::Player, &home);
    RunFor(6);
    EXPECT_EQ(homeless.state, State::GoingToBase);
    EXPECT_TRUE(Near(homeless.Object().Position(), {0, 0, 8}, 0.4f));
    EXPECT_FALSE(homeless.agent->IsEnabled());
}

TEST_F(GizmitTest, PickingUpEmptiesTheSlotAndStealingChangesTheOwner) {
    BaseController &home = NewBase(Side::Player, 1), &den = NewBase(Side::Enemy, 1);
    SceneObject& hand = NewObject("Hand", {1, 2, 3});
    Step();
    Gizmit& gizmit = NewGizmit();
    gizmit.OnPlacedInSlot(*home.slots[0]);
    home.slots[0]->storedCash = 7;

    gizmit.OnPickedUp(hand);
    EXPECT_FALSE(home.slots[0]->isFilled);
    // Cash belongs to the slot and stays behind when the gizmit leaves.
    EXPECT_EQ(home.slots[0]->storedCash, 7);
    EXPECT_FALSE(gizmit.currentSlot);
    EXPECT_EQ(gizmit.state, State::Carried);
    // Carrying alone does not change the owner; only the theft below does.
    EXPECT_EQ(gizmit.owner, Owner::Player);
    EXPECT_TRUE(Near(gizmit.Object().Position(), {1, 2, 3}));

    gizmit.Steal(den.Object(), Owner::Enemy, &den);
    EXPECT_EQ(gizmit.owner, Owner::Enemy);
    EXPECT_EQ(gizmit.homeBase, &den);
    EXPECT_EQ(gizmit.Object().Parent(), &den.Object());
    EXPECT_EQ(sounds.Count("Zestling"), 1) << "it calls out for the theft alone";
}

TEST_F(GizmitTest, OneFromThePoolForgetsItsWalkCountdownAndSlots) {
    BaseController& home = NewBase(Side::Player, 1);
    Step();
    const GizmitType type = Type("Zestling");
    Gizmit& gizmit = NewGizmit(type);
    gizmit.StartFreeMove(&NewObject("End", {50, 0, 0}), 2);
    StartTimer(gizmit, 1);
    // Walk, countdown and slots are all set, so that anything left over after the return shows up.
    gizmit.assignedSlot = gizmit.currentSlot = home.slots[0];
    world.Use<Pool>().Return(gizmit.Object());

    // The later checks mean something only if the pool hands out the same object again.
    ASSERT_EQ(&NewGizmit(type), &gizmit);
    // Long enough for the old countdown of 1 s to expire and for the old walk to cover 4 m.
    RunFor(2);
    EXPECT_TRUE(Near(gizmit.Object().Position(), kZero));
    EXPECT_EQ(expiries, 0);
    EXPECT_FALSE(gizmit.assignedSlot);
    EXPECT_FALSE(gizmit.currentSlot);
}

TEST_F(GizmitTest, TypesAreFoundByExactNameInInactiveLanesToo) {
    auto& lane = NewObject().Add<GizmitSpawner>();
    lane.gizmitTypes = {Type("Mossbun"), Type("Toastle"), Type("Toastle")};
    lane.Object().SetActive(false);

    // The name occurs twice, and the first match is expected.
    EXPECT_EQ(Gizmit::GetByName(world, "Toastle"), lane.gizmitTypes[1].prefab);
    EXPECT_FALSE(Gizmit::GetByName(world, ""));
    // An empty name is no problem to report, whereas a name in the wrong case is. This has to be
    // checked before the next search logs its message.
    EXPECT_TRUE(log.problems.empty());
    EXPECT_FALSE(Gizmit::GetByName(world, "toastle"));
    EXPECT_EQ(log.Count("could not find a prefab for 'toastle'"), 1);
}

TEST_F(GizmitTest, CarriedOnesAreStackedWithoutLabels) {
    SceneObject& hand = NewObject("Hand");
    GizmitLook* looks[2];
    // The loop variable is a reference to the array element, so assigning to it fills `looks`.
    for (GizmitLook*& look : looks) {
        Gizmit& gizmit = NewGizmit();
        look = &gizmit.Object().Add<GizmitLook>();
        look->figure = gizmit.Object().AddChild("Figure");
        look->labels = gizmit.nameText->Object().Parent();
        gizmit.OnPickedUp(hand);
    }
    Step();
    EXPECT_FALSE(looks[0]->labels->IsActive());
    EXPECT_GT(looks[1]->figure->Position().y, looks[0]->figure->Position().y + 0.5f);

    Gizmit& dropped = *looks[0]->Object().Get<Gizmit>();
    // Dropped by hand: without the parent and the carried state it no longer counts in the stack.
    dropped.Object().SetParent(nullptr);
    dropped.state = State::FreeMoving;
    Step();
    EXPECT_TRUE(looks[0]->labels->IsActive());
    // The second one sinks to the bottom place, at the height of the hand.
    EXPECT_TRUE(Near(looks[1]->figure->Position(), kZero));
}

}  // namespace
