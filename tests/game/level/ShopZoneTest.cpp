/*
 * Moves tagged bodies into and out of a trigger zone and checks when the shop panel opens.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/level/ShopTrigger.h"
#include "game/shop/ShopManagerScript.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace engine;

class ShopZoneTest : public test::GameTest {};

TEST_F(ShopZoneTest, OpensTheShopOnceForEachEntryOfThePlayer) {
    SceneObject& panel = NewObject("Panel");
    NewObject("Shop").Add<ShopManagerScript>().shopPanel = panel;
    SceneObject& zone = NewObject("Zone");
    zone.Add<BoxCollider>(Vec3{4}).SetTrigger();
    zone.Add<ShopTrigger>();

    const Vec3 outside{20, 0, 0};
    // Closes the panel first, so a true result means that this very move opened it.
    const auto opensOnMoving = [&](SceneObject& visitor, Vec3 position) {
        panel.SetActive(false);
        visitor.SetPosition(position);
        Step(4);
        return panel.IsActive();
    };
    const auto addVisitor = [&](const char* tag, float x) -> SceneObject& {
        SceneObject& visitor = NewObject(tag, {x, 0, 9});
        visitor.tag = tag;
        visitor.Add<SphereCollider>();
        visitor.Add<RigidBody>().useGravity = false;
        return visitor;
    };
    SceneObject& player = addVisitor("Player", 0);
    // Carries the player's tag too, so entering while the first body is inside must not open the
    // shop again. Starting at z 9 keeps the visitors outside the zone.
    SceneObject& secondCollider = addVisitor("Player", 3);
    SceneObject& rival = addVisitor("Rival", 6);
    Step();

    EXPECT_FALSE(opensOnMoving(rival, -kRight));
    EXPECT_TRUE(opensOnMoving(player, kRight));
    EXPECT_FALSE(opensOnMoving(secondCollider, kForward));
    EXPECT_FALSE(opensOnMoving(player, outside));
    // The second Player body is still inside, yet the first one's return after leaving opens the
    // shop again.
    EXPECT_TRUE(opensOnMoving(player, kRight));
}

}  // namespace
}  // namespace game
