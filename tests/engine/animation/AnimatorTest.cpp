/*
 * Runs small animation graphs on a rig of plain objects and reads the bones' positions after some
 * frames. The clips move bones along x only, so a blend can be read as one number: idle is 0, run
 * is 4 and swing goes from 10 to 20. Leg and Arm hang from different branches, which lets a
 * layer's mask reach one and not the other. The last test adds a camera to see how often an unseen
 * rig is posed.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using Graph = AnimationGraph;

/// One second in which both bones slide along x.
AnimationClip Slide(float from, float to) {
    // Leg, Arm and Tail share the same keys. The rig has no Tail, so playing the clip also covers
    // a track without an object.
    const Keyframes<Vec3> keys{{0, 1}, {kRight * from, kRight * to}};
    return {"Slide", 1, {{"Leg", keys}, {"Arm", keys}, {"Tail", keys}}};
}

struct AnimatorTest : test::WorldTest {
    // Graphs are given the address of some of these clips, so the clips have to live as long as
    // the animator.
    const AnimationClip idle = Slide(0, 0), run = Slide(4, 4), swing = Slide(10, 20);
    SceneObject& rig = NewObject();
    SceneObject& leg = rig.AddChild("Leg");
    SceneObject& arm = rig.AddChild("Spine").AddChild("Arm");
    SceneObject& item = arm.AddChild("Item", kUp);

    Animator& Animate(Graph graph) { return rig.Add<Animator>(std::make_shared<Graph>(std::move(graph))); }

    Graph::Layer SwingLayer(std::string mask) const {
        // Rest has no clip, so in that state the layer leaves the arm to the layers below. Swing
        // reports Impact a quarter of a second in.
        return {{{"Rest"}, Graph::Once("Swing", swing, {{0.25f, "Impact"}})},
                {{"", "Swing", Graph::Triggered("Hit"), 0}, {"Swing", "Rest", std::nullopt, 0}},
                std::move(mask)};
    }
};

TEST_F(AnimatorTest, BlendsByADampedFloatAndCarriesWhatHangsFromABone) {
    Animator& animator = Animate({{{{{"Move", {{&idle, 0}, {&run, 1}}, "Speed"}}}}});
    // The step is the damping time times ln 2, which brings the value halfway: Speed becomes 0.5,
    // and the blend of 0 and 4 gives 2.
    animator.SetFloat("Speed", 1, 0.1f, 0.1f * std::log(2.0f));
    Step();
    EXPECT_TRUE(test::Near(item.Position(), {2, 1, 0}));
    // Undamped and beyond the last threshold of 1, so the blend stays at run and does not go past
    // 4.
    animator.SetFloat("Speed", 5);
    Step();
    EXPECT_EQ(leg.Position().x, 4);
}

TEST_F(AnimatorTest, CrossFadesOnABool) {
    Animator& animator = Animate({{{{Graph::Looping("Idle", idle), Graph::Looping("Run", run)},
                                    {{"", "Run", Graph::IsTrue("Moving"), 0.2f}}}}});
    animator.SetBool("Moving", true);
    RunFor(0.1f);
    // Halfway through the fade of 0.2 seconds, the mean of 0 and 4.
    EXPECT_NEAR(leg.Position().x, 2, 0.01f);
    RunFor(0.2f);
    EXPECT_EQ(leg.Position().x, 4);
}

TEST_F(AnimatorTest, AMaskedLayerPlaysATriggerOnceWithItsEventAndByItsWeight) {
    Animator& animator = Animate({{{{Graph::Looping("Run", run)}}, SwingLayer("Spine"), SwingLayer("Leg")}});
    std::vector<std::string> events;
    animator.onClipEvent.Add(rig, [&](std::string_view name) { events.emplace_back(name); });
    animator.SetLayerWeight(1, 0.5f);
    animator.SetLayerWeight(2, 0);
    // There is no layer 9; setting its weight must do no harm.
    animator.SetLayerWeight(9, 1);

    animator.SetTrigger("Hit");
    RunFor(0.6f);
    // After 0.6 seconds the swing is at 16, and at half weight over the run's 4 that gives 10.
    EXPECT_NEAR(arm.Position().x, (4 + 16) / 2.0f, 0.01f);
    EXPECT_EQ(leg.Position().x, 4);
    EXPECT_EQ(animator.StateName(2), "Swing") << "every layer sees a trigger";

    RunFor(2);
    EXPECT_EQ(animator.StateName(1), "Rest");
    EXPECT_NEAR(arm.Position().x, 4, 0.01f);
    // Both swing layers played the clip, but the one with weight 0 raises no event, so Impact is
    // heard once.
    EXPECT_EQ(events, std::vector<std::string>{"Impact"});
}

TEST_F(AnimatorTest, OutOfTheCamerasSightTheStatesGoOnAndThePoseOnlyNowAndThen) {
    world.Use<Input>().SetScreenSize({1280, 720});
    NewObject("Camera").Add<Camera>();
    rig.SetPosition({0, 0, -20});
    // Moves 10 units a second for 4 seconds, so two posed frames never leave the leg in the same
    // place and a change of position can be counted as a pose.
    const AnimationClip crawl{"Crawl", 4, {{"Leg", Keyframes<Vec3>{{0, 4}, {kZero, kRight * 40.0f}}}}};
    Animator& animator = Animate({{{{Graph::Looping("Crawl", crawl)}}, SwingLayer("Spine")}});
    animator.SetLayerWeight(1, 1);
    animator.unseenRadius = 1;
    std::vector<std::string> events;
    animator.onClipEvent.Add(rig, [&](std::string_view name) { events.emplace_back(name); });
    Step();
    animator.SetTrigger("Hit");

    // Every frame of the crawl has a pose of its own.
    const auto framesPosedOf = [&](int frames) {
        int posed = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const float before = leg.LocalPosition().x;
            Step();
            posed += leg.LocalPosition().x != before;
        }
        return posed;
    };
    EXPECT_EQ(framesPosedOf(64), 2) << "behind the camera";
    EXPECT_EQ(animator.StateName(1), "Rest") << "the swing has played out";
    EXPECT_EQ(events, std::vector<std::string>{"Impact"});

    rig.SetPosition({-21, 0, 20});  // Half a metre beyond the left edge: within its radius.
    EXPECT_EQ(framesPosedOf(4), 4);
    rig.SetPosition({0, 0, -20});
    animator.unseenRadius = 0;
    EXPECT_EQ(framesPosedOf(4), 4) << "always posed";
}

}  // namespace
}  // namespace engine
