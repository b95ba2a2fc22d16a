/*
 * Tests how hits and waves throw the player and lock the controls, and how the trigger zones at
 * the stalls open panels and show the sell button. Tests set the player's position directly with
 * GoTo and give the world two frames to notice the zones entered or left.
 */
#include "PlayerTest.h"
#include "engine/physics/RigidBody.h"
#include "game/gizmits/Gizmit.h"
#include "game/player/PlayerUtilityScript.h"
#include "game/shop/ShopManagerScript.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class HitReaction : public PlayerTest {
protected:
    HitReaction() {
        body.Add<RigidBody>();
        // The empty entry must be passed over when the controls are switched off and on.
        reaction.movementComponents = {nullptr, controls};
        upgrades.speedPanel = NewObject();
        upgrades.capacityPanel = NewObject();
        upgrades.HideallPanels();
        Step();
    }

    void AddZone(const char* tag, Vec3 center, Vec3 size) {
        SceneObject& zone = NewObject("Zone", center);
        zone.tag = tag;
        zone.Add<BoxCollider>(size).SetTrigger();
    }

    void GoTo(float x) {
        body.SetPosition({x, 0, 0});
        Step(2);
    }

    SceneObject& controls = NewObject("Controls");
    PlayerUtilityScript& upgrades = NewObject("Upgrades").Add<PlayerUtilityScript>();
};

TEST_F(HitReaction, AHitThrowsThePlayerBackAndASecondDoesNotExtendIt) {
    reaction.OnHitByEnemy({-3, 5, 0});
    EXPECT_FALSE(controls.IsActive());
    EXPECT_TRUE(animator.GetBool("Blow"));
    RunFor(0.2f);
    EXPECT_TRUE(Near(body.Position(), {2, 0, 0}, 0.03f));

    // The player is still down at 1.64 s and up by 1.76 s after the first hit. Had this second
    // hit, at 0.2 s, restarted the time, the player would lie there until 1.84 s at least.
    reaction.OnHitByEnemy(kZero);
    RunFor(1.44f);
    EXPECT_TRUE(reaction.IsDown());
    EXPECT_FALSE(animator.GetBool("GetUp"));
    RunFor(0.12f);
    EXPECT_FALSE(reaction.IsDown());
    EXPECT_TRUE(animator.GetBool("GetUp"));
    EXPECT_TRUE(controls.IsActive());

    // A hit from the player's own position gives no direction to be thrown in.
    reaction.OnHitByEnemy(body.Position());
    RunFor(0.2f);
    EXPECT_TRUE(Near(body.Position(), {2, 0, -2}, 0.03f)) << "backwards, for want of a direction";
}

TEST_F(HitReaction, AWaveThrowsFromItsNearestPointExceptDuringTheIntro) {
    // The zone spans x from 10 to 50 and z from 0.4 to 2.4. For a player at x = 12 the nearest
    // point lies straight ahead, so the throw is along negative z; measured from the centre, at x
    // = 30, it would be mostly sideways.
    AddZone(tags::kTsunami, {30, 1, 1.4f}, {40, 4, 2});
    Record().isTutotial = true;
    GoTo(12);
    reaction.SetMovementEnabled(false);
    EXPECT_FALSE(reaction.IsDown());
    EXPECT_TRUE(controls.IsActive());

    Record().isTutotial = false;
    // Leaves the zone first, so that the next move enters it afresh.
    GoTo(0);
    GoTo(12);
    RunFor(0.3f);
    EXPECT_TRUE(Near(body.Position(), {12, 0, -2}, 0.03f));
}

TEST_F(HitReaction, TheStallZonesShareOneLatch) {
    AddZone(tags::kSpeed, {10, 1, 0}, {6, 2, 2});
    AddZone(tags::kCapacity, {14, 1, 0}, {6, 2, 2});
    GoTo(8);
    GoTo(12);
    EXPECT_TRUE(upgrades.speedPanel->IsActive());
    EXPECT_FALSE(upgrades.capacityPanel->IsActive());

    // The zones span 7 to 13 and 11 to 17. At 12 the player is in both, and the panel opened first
    // wins. Going back to 8 leaves only the capacity zone, yet that releases the latch, so the
    // next entry opens the capacity panel.
    GoTo(8);
    GoTo(12);
    EXPECT_FALSE(upgrades.speedPanel->IsActive());
    EXPECT_TRUE(upgrades.capacityPanel->IsActive());
}

TEST_F(HitReaction, ClosingTheShopReArmsTheLatchWithoutLeaving) {
    auto& shop = NewObject("Shop").Add<ShopManagerScript>();
    shop.shopPanel = NewObject("Panel");
    AddZone(tags::kSpeed, {10, 1, 0}, {6, 2, 2});
    AddZone(tags::kCapacity, {14, 1, 0}, {6, 2, 2});
    GoTo(8);
    shop.CloseClicked();
    GoTo(12);
    EXPECT_TRUE(upgrades.capacityPanel->IsActive());
}

TEST_F(HitReaction, TheSellButtonComesAtItsStallAndStaysAfterLeaving) {
    AddZone(tags::kShop, {10, 1, 0}, Vec3{2});
    player.RegisterCarriedGizmit(&NewObject().Add<Gizmit>());
    EXPECT_FALSE(manager.sellButton->IsActive());
    GoTo(10);
    EXPECT_TRUE(manager.sellButton->IsActive());
    GoTo(0);
    EXPECT_TRUE(manager.sellButton->IsActive());
}

}  // namespace
}  // namespace test
