/*
 * Asks the physics for overlaps, rays and sphere casts, and compares the colliders, distances and
 * points with values worked out by hand. New objects are woken before they are first queried;
 * after that the tests move, scale, switch or relayer colliders and ask again without a step,
 * since a query must see the present state. Steps are run only where a running or falling body is
 * needed.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"

namespace engine {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::IsEmpty;
using QueryTest = test::PhysicsFixture;

constexpr Layer kOther{5};

TEST_F(QueryTest, OverlapsFindTriggersInOrderAndFollowPoseScaleLayerAndSwitchAtOnce) {
    Collider& box = Box("Box", {3, 0, 0}, kOne);
    Collider& ball = NewObject("Ball", {0, 0, 1}).Add<SphereCollider>().SetTrigger();
    // Its nearest corner is at 1.5 on each axis, which is within 2 on each alone but 2.6 m from
    // the centre.
    Box("CornerOutOfReach", {2, 2, 2}, kOne);
    world.WakeNewObjects();
    EXPECT_THAT(physics.OverlapSphere(kZero, 2), ElementsAre(&ball));

    // Three times as wide, the box has its near face at x = 1.5 instead of 2.5, and so within
    // reach.
    box.Object().SetLocalScale(3);
    EXPECT_THAT(physics.OverlapSphere(kZero, 2), ElementsAre(&box, &ball));
    ball.Object().layer = kOther;
    EXPECT_THAT(physics.OverlapSphere(kZero, 2, {kOther}), ElementsAre(&ball));
    box.Object().SetPosition({9, 0, 0});
    ball.SetEnabled(false);
    EXPECT_THAT(physics.OverlapSphere(kZero, 2), IsEmpty());
}

TEST_F(QueryTest, CollidersOnAQueriedOnlyLayerAreFoundByQueriesAloneAndStopNoBody) {
    constexpr Layer kSight{7};
    physics.SetQueriedOnly(kSight);
    Floor();
    Collider& wall = Box("Wall", {0, 1, 3}, {4, 2, 0.2f});
    wall.Object().layer = kSight;
    // It stands in the same place as the wall, to show that the body does meet other things there.
    Box("Zone", {0, 1, 3}, {4, 2, 0.2f}).SetTrigger();
    RigidBody& runner = Runner();
    auto& contacts = runner.Object().Add<test::ContactLog>();
    world.WakeNewObjects();

    const auto hit = physics.Raycast({0, 1, 0}, kForward, 10, {kSight});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &wall);
    EXPECT_FALSE(physics.Raycast({0, 1, 0}, kForward, 10, ~LayerMask{kSight}));
    EXPECT_THAT(physics.OverlapSphere({0, 1, 3}, 0.5f, {kSight}), ElementsAre(&wall));

    Drive(runner, kForward * 5.0f, 100);
    EXPECT_GT(runner.Object().Position().z, 6);
    EXPECT_EQ(contacts.Take(), "[Floor+Zone-Zone") << "the wall is no contact";
}

TEST_F(QueryTest, QueriedOnlyCollidersAreFoundWhereTheyAreNowHoweverLittleTheyMove) {
    constexpr Layer kSight{7};
    physics.SetQueriedOnly(kSight);
    SceneObject& town = NewObject("Town");
    const auto post = [&](std::string name, Vec3 at) -> Collider& {
        SceneObject& object = town.AddChild(std::move(name), at);
        object.layer = kSight;
        return object.Add<BoxCollider>();
    };
    SceneObject& gate = post("Gate", {0, 0, 5}).Object();
    for (int i = 0; i < 40; ++i) post(fmt::format("Post{}", i), {2.0f * static_cast<float>(i), 0, 10});
    world.WakeNewObjects();
    const auto hitFrom = [&](Vec3 origin) -> std::string {
        const auto hit = physics.Raycast(origin, kForward, 20, {kSight});
        return hit ? hit->collider->Object().name : "nothing";
    };
    ASSERT_EQ(hitFrom(kZero), "Gate");

    gate.SetPosition({40, 0, 5});
    EXPECT_EQ(hitFrom(kZero), "Post0");
    EXPECT_EQ(hitFrom({40, 0, 0}), "Gate");
    gate.SetPosition({60, 0, 5});
    EXPECT_EQ(hitFrom({60, 0, 0}), "Gate") << "once it has moved, it is followed wherever it goes";
    // The gate's face at z = 5.5 and that of Post30 at 9.5 are each 2 m away. The posts beside it
    // are sqrt(1.5^2 + 2^2) = 2.5 m off, out of reach.
    EXPECT_THAT(physics.OverlapSphere({60, 0, 7.5f}, 2.2f, {kSight}),
                ElementsAre(gate.Get<Collider>(), town.Find("Post30")->Get<Collider>()))
        << "in the order they were enabled";

    // Only the parent is moved here, and the queries have to follow the posts that go with it.
    town.SetPosition({0, 0, 100});
    EXPECT_EQ(hitFrom({20, 0, 0}), "nothing");
    EXPECT_EQ(hitFrom({20, 0, 100}), "Post10");

    SceneObject& cart = NewObject("Cart", {0, 0, 200});
    world.WakeNewObjects();
    town.Find("Post5")->SetParent(&cart);
    cart.SetPosition({0, 0, 300});
    // Post5 kept its place at z = 110 when it changed parents, then went 100 m along with the
    // cart, to 210.
    EXPECT_EQ(hitFrom({10, 0, 200}), "Post5");
    town.Find("Post6")->Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(hitFrom({12, 0, 100}), "nothing");
    town.Find("Post7")->layer = kOther;
    EXPECT_EQ(hitFrom({14, 0, 100}), "nothing");

    // Another world's index watches its own transforms, and this one's no longer count their moves.
    World other{random};
    Physics& otherPhysics = other.Use<Physics>();
    otherPhysics.SetQueriedOnly(kSight);
    SceneObject& far = other.SceneRoot().AddChild("Far");
    far.layer = kSight;
    far.Add<BoxCollider>();
    other.WakeNewObjects();
    EXPECT_TRUE(otherPhysics.Raycast({0, 0, -5}, kForward, 20, {kSight}));
    town.SetPosition({0, 0, 400});
    EXPECT_EQ(hitFrom({20, 0, 400}), "Post10");
}

TEST_F(QueryTest, CastsHitTheNearestSolidAndIgnoreTriggersAndWhatTheyStartInside) {
    Box("Around", kZero, kOne);
    Box("Zone", {0, 0, 2}, kOne).SetTrigger();
    Collider& far = Box("Far", {0, 0, 9}, kOne);
    Collider& near = Box("Near", {0, 0, 5}, kOne);
    near.Object().layer = kOther;
    world.WakeNewObjects();

    for (const float radius : {0.0f, 0.25f}) {
        // The direction is three times unit length, yet the distance comes out in metres. With a
        // radius it is the way of the sphere's centre, 4.5 - 0.25 = 4.25, while the point stays on
        // the face.
        const auto hit = physics.SphereCast(kZero, radius, kForward * 3.0f, 20);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, &near);
        EXPECT_NEAR(hit->distance, 4.5f - radius, 1e-3f);
        EXPECT_TRUE(Near(hit->point, {0, 0, 4.5f}));
        EXPECT_TRUE(Near(hit->normal, -kForward));
    }
    EXPECT_EQ(physics.Raycast(kZero, kForward, INFINITY, ~LayerMask{kOther}).value().collider, &far);
    EXPECT_FALSE(physics.Raycast(kZero, kForward, 4.4f));
    // A zero direction is allowed and finds nothing.
    EXPECT_FALSE(physics.Raycast(kZero, kZero, 20));
    EXPECT_FALSE(physics.Raycast({0.6f, 0, 0}, kForward, 20));
    // The sphere's centre passes 0.3 m beside the box's edge, so it touches when 0.4 m short of
    // the face (0.3^2 + 0.4^2 = 0.5^2): 4.1 - 1 = 3.1.
    EXPECT_NEAR(physics.SphereCast({0.8f, 0, 1}, 0.5f, kForward, 20).value().distance, 3.1f, 0.005f);
}

TEST_F(QueryTest, AGroundProbeFindsTheFloorButNotTheWallThatTheBodyLeansOn) {
    Floor();
    Box("Wall", {0, 10, 601}, {10, 20, 1});
    RigidBody& body = Runner({0, 5, 600});
    bool landed = false;
    for (int step = 0; step < 60; ++step) {
        Drive(body, kForward * 15.0f, 1);
        const Vec3 feet = body.Object().Position();
        const float radius = body.Object().Get<Collider>()->Bounds().Extents().x;
        // The sphere starts with its lowest point one radius above the feet and goes radius + 0.2
        // down, so it finds a floor up to 0.2 m below them. Being as wide as the body, it touches
        // the wall from the start, which must not count.
        landed = physics.SphereCast(feet + kUp * (2 * radius), radius, -kUp, radius + 0.2f).has_value();
        EXPECT_EQ(landed, feet.y < 0.2f) << feet.y;
    }
    EXPECT_TRUE(landed);
}

TEST_F(QueryTest, AModelsSolidMarkersBecomeBoxesOfTheirHalfSize) {
    SceneObject& model = NewObject("Model", {10, 0, 0});
    SceneObject& marker = model.AddChild("Part").AddChild("Solid_Wall", kUp, AroundAxis(kUp, 90));
    marker.SetLocalScale({3, 1, 0.5f});
    AddSolids(model);

    const auto solids = model.GetAllInChildren<Collider>();
    ASSERT_EQ(solids.size(), 1u);
    EXPECT_TRUE(Near(solids[0]->Bounds().Center(), {10, 1, 0}));
    // The marker's scale is taken as the half size, and the turn of 90 degrees swaps 3 and 0.5
    // between x and z.
    EXPECT_TRUE(Near(solids[0]->Bounds().Extents(), {0.5f, 1, 3}));
    EXPECT_TRUE(Near(solids[0]->ClosestPoint({0, 1.5f, 9}), {9.5f, 1.5f, 3}));
    // A point inside the box is its own closest point.
    EXPECT_EQ(solids[0]->ClosestPoint({10.1f, 1, 2}), Vec3(10.1f, 1, 2));
}

}  // namespace
}  // namespace engine
