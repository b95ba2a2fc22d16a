/*
 * Puts tagged bodies inside a portal's trigger at the origin and checks who is moved to the exit.
 */
#include "game/level/Portal.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using namespace engine;
using test::Near;

class PortalTest : public test::WorldTest {
protected:
    // The body runs after the portal member below is initialised, so it can already add the
    // trigger.
    PortalTest() { portal.Object().Add<BoxCollider>(Vec3{4}).SetTrigger(); }

    // Without gravity, a visitor who is not sent on stays at the origin. The steps give physics
    // time to report the contact.
    SceneObject& Visit(const char* tag) {
        SceneObject& visitor = NewObject();
        visitor.tag = tag;
        visitor.Add<SphereCollider>();
        visitor.Add<RigidBody>().useGravity = false;
        Step(4);
        return visitor;
    }

    Portal& portal = NewObject("Portal").Add<Portal>();
};

TEST_F(PortalTest, SendsThePlayerAndNobodyElse) {
    portal.nextPortal = NewObject("Exit", {50, 0, 9});
    portal.nextPortal->SetRotation(AroundAxis(kUp, 90));
    const SceneObject& player = Visit("Player");
    EXPECT_TRUE(Near(player.Position(), {50, 0, 9}));
    EXPECT_TRUE(Near(player.Forward(), kRight));
    EXPECT_TRUE(Near(Visit("Rival").Position(), kZero));
}

TEST_F(PortalTest, WithoutAnExitThePlayerStays) {
    EXPECT_TRUE(Near(Visit("Player").Position(), kZero));
    // One entry gives one warning, though the player stays inside for several steps.
    EXPECT_EQ(log.problems, std::vector<std::string>{"Next portal not assigned!"});
}

}  // namespace
}  // namespace game
