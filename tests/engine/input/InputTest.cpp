/*
 * Feeds raw key and pointer events to Input and checks what a game would read from it frame by
 * frame. Events are collected between steps and become visible with the next Step, so the tests
 * send events, step once and then query. Time matters as well: a repeated key-down without a
 * release may be a new tap or the keyboard's auto-repeat, and two tests fix where the line runs.
 * The others cover touches, the mouse, pauses and scene changes.
 */
#include "engine/input/Input.h"

#include <vector>

#include "support/WorldTest.h"

namespace engine {
namespace {

class InputTest : public test::WorldTest {
protected:
    InputTest() {
        // The first set of keys pulls the axis to -1 and the second to 1.
        input.BindAxis("Horizontal", {Key::A, Key::Left}, {Key::D, Key::Right});
        input.BindButton("Jump", {Key::Space});
    }

    Input& input = world.Use<Input>();
};

TEST_F(InputTest, KeysFeedAxesAndButtonsAndAreDownForOneFrame) {
    input.PressKey(Key::Left);
    input.PressKey(Key::Space);
    Step();
    EXPECT_EQ(input.Axis("Horizontal"), -1);
    EXPECT_TRUE(input.ButtonDown("Jump"));
    EXPECT_EQ(input.Axis("Unknown"), 0);

    RunFor(0.5f);
    input.PressKey(Key::Space);  // Auto-repeat.
    input.PressKey(Key::D);
    Step();
    // Left is still held, so D cancels it: -1 + 1 = 0.
    EXPECT_EQ(input.Axis("Horizontal"), 0);
    EXPECT_TRUE(input.Button("Jump"));
    EXPECT_FALSE(input.ButtonDown("Jump"));
}

TEST_F(InputTest, APressAndReleaseWithinOneFrameCounts) {
    input.PressKey(Key::Space);
    input.ReleaseKey(Key::Space);
    Step();
    // The release came before the step, yet the press must show for one whole frame, or a quick
    // tap would be lost at a low frame rate.
    EXPECT_TRUE(input.ButtonDown("Jump") && input.Button("Jump"));
    Step();
    EXPECT_FALSE(input.ButtonDown("Jump") || input.Button("Jump"));
}

/// Some platforms fold a quick release into the next press, which then looks like the key's auto-repeat.
TEST_F(InputTest, AKeyPressedAgainSoonerThanAnyKeyboardRepeatsIsPressedAgain) {
    for (const float frame : {1 / 10.0f, 1 / 60.0f, 1 / 144.0f}) {
        SCOPED_TRACE(frame);
        int presses = 0;
        // Taps at 25 a second without a release between them, then a key held down that repeats after 0.3 s.
        for (float t = 0; t < 1.5f; t += frame) {
            // The taps stop at 0.4 seconds, which makes 0.4 / 0.04 = 10 of them. The key-downs
            // sent from 0.7 seconds on stand for a held key and must add nothing.
            const auto tapsBy = [](float time) { return static_cast<int>(std::min(time, 0.4f) / 0.04f); };
            for (int i = tapsBy(t); i < tapsBy(t + frame); ++i) input.PressKey(Key::Space);
            if (t >= 0.7f) input.PressKey(Key::Space);
            world.Step(frame);
            presses += input.ButtonDown("Jump");
        }
        // A frame reports at most one press. At a tenth of a second per frame the ten taps fall
        // into four frames, so 4 are seen; the shorter frames see all 10.
        EXPECT_EQ(presses, frame < 0.04f ? 10 : 4);
        // Lets go and waits, so the next frame rate does not begin with a key that seems held.
        input.ReleaseKey(Key::Space);
        RunFor(0.5f);
    }
}

TEST_F(InputTest, AKeyHeldOnAKeyboardThatRepeatsSoonIsPressedOnce) {
    // Down at once, then again after 0.2 s and 30 times a second, as keyboards set to their quickest do.
    std::vector<float> keyDowns{0};
    // These repeats come faster than the taps of the test above, yet must not count. What differs
    // is the wait of 0.2 seconds before the first of them.
    for (float t = 0.2f; t < 1.5f; t += 1 / 30.0f) keyDowns.push_back(t);
    for (const float frame : {1 / 30.0f, 1 / 60.0f, 1 / 144.0f}) {
        SCOPED_TRACE(frame);
        int presses = 0;
        auto next = keyDowns.begin();
        for (float t = 0; t < 1.5f; t += frame) {
            // Hands over the key-downs that fall within this frame before stepping, so a long
            // frame may get more than one.
            for (; next != keyDowns.end() && *next < t + frame; ++next) input.PressKey(Key::Space);
            world.Step(frame);
            presses += input.ButtonDown("Jump");
        }
        EXPECT_EQ(presses, 1);
        input.ReleaseKey(Key::Space);
        RunFor(0.5f);
    }
}

TEST_F(InputTest, TheFirstTouchGoesThroughItsPhasesAndThenYieldsToTheNext) {
    // Pointer 7 is pressed first and is followed although 3 has the lower number.
    input.PressPointer(7, {100, 100});
    input.PressPointer(3, {500, 100});
    Step();
    EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::Began);

    input.MovePointer(7, {110, 100});
    input.MovePointer(7, {130, 95});
    Step();
    EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::Moved);
    // The moves of one frame add up: from (100, 100) to (130, 95).
    EXPECT_EQ(input.FirstTouch()->delta, Vec2(30, -5));
    Step();
    EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::Resting);
    EXPECT_EQ(input.FirstTouch()->delta, Vec2(0));

    input.ReleasePointer(7, {130, 95});
    Step();
    EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::Ended);
    Step();
    // The ended touch is gone after one frame, and the finger that was waiting takes its place.
    EXPECT_EQ(input.FirstTouch()->position, Vec2(500, 100));
}

TEST_F(InputTest, TheMouseHasQueriesOfItsOwnAndIsNoTouch) {
    input.PressPointer(kMousePointer, {100, 100});
    input.MovePointer(kMousePointer, {150, 100});
    Step();
    EXPECT_TRUE(input.MouseDown() && input.MouseHeld());
    // The axis is a tenth of the distance: 50 pixels give 5.
    EXPECT_EQ(input.MouseAxis(), Vec2(5, 0));
    EXPECT_FALSE(input.FirstTouch());

    input.ReleasePointer(kMousePointer, {150, 100});
    Step();
    EXPECT_TRUE(input.MouseUp());
    EXPECT_FALSE(input.MouseDown() || input.MouseHeld());
}

TEST_F(InputTest, APauseReleasesEverythingAndTheGameSeesTheReleaseAfterwards) {
    input.PressKey(Key::D);
    input.PressPointer(1, {10, 10});
    input.PressPointer(kMousePointer, {10, 10});
    Step();

    world.SetCovered(true);
    // Pressed while the world is covered, so it must be dropped and not turn up as a jump later.
    input.PressKey(Key::Space);
    Step();
    EXPECT_FALSE(input.Button("Jump"));
    Step();
    world.SetCovered(false);
    // The two steps taken while covered must not use up the releases; the first frame afterwards
    // still reports them, and the next no longer does.
    Step();
    EXPECT_EQ(input.Axis("Horizontal"), 0);
    EXPECT_FALSE(input.Button("Jump"));
    EXPECT_TRUE(input.MouseUp());
    EXPECT_EQ(input.FirstTouch().value().phase, TouchPhase::Ended);
    Step();
    EXPECT_FALSE(input.FirstTouch() || input.MouseUp());
}

TEST_F(InputTest, EventsWaitUntilANewSceneHasStarted) {
    world.RegisterScene("Next", [](SceneObject&) {});
    world.LoadScene("Next");
    input.PressKey(Key::Escape);
    // This step starts the new scene and holds the key back, so a press meant for the old scene's
    // last moment is not lost before the new one can see it.
    Step();
    EXPECT_FALSE(input.KeyDown(Key::Escape));
    Step();
    EXPECT_TRUE(input.KeyDown(Key::Escape));
}

}  // namespace
}  // namespace engine
