/*
 * Drives the on-screen controls with simulated fingers and keys and checks which control each
 * press reaches. Calls on player find objects by name and need no Step after them, while presses,
 * moves and releases sent to input wait for the next Step, which lets a test put several into one
 * frame. Touch controls are judged by the axes, buttons and keys they feed, and buttons by the
 * order of names in clicks. Place takes offsets from the parent's centre, but input takes screen
 * points, with the centre at (640, 360).
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchStick.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Look is added first and the other controls after it, so they win the touches where they overlap
// it. Offsets count from the screen centre, so Steal at (400, 200) is hit at (1040, 560).
class TouchControlsTest : public CanvasTest {
protected:
    TouchControlsTest() {
        hud.AddChild("Look").Add<DragArea>();
        SceneObject& stickObject = Place(hud, "Stick", {-400, -200}, {200, 200});
        stickObject.Add<TouchStick>().knob = Place(stickObject, "Knob");
        Place(hud, "Jump", {400, -200}).Add<TouchButton>("Jump");
        Place(hud, "Steal", {400, 200}).Add<TouchButton>(Key::R);
        Step();
    }

    SceneObject& dialog = NewDialog();
};

TEST_F(TouchControlsTest, ThreeFingersEachKeepTheControlTheyLandedOn) {
    const PointerId stick = player.Press("Stick", {35, 0});
    // Full tilt is 70 from the stick's centre, so 35 gives 0.5.
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 0.5f);
    const PointerId look = player.Press("Look");
    const PointerId jump = player.Press("Jump");
    EXPECT_TRUE(input.ButtonDown("Jump"));

    // Each slides over another's control, and a fourth lands on the stick.
    player.Move(stick, {765, 0});
    // Moves are relative: the stick finger went from x -365 to 400, onto Jump, and this one goes
    // from (400, -200) to the centre, where Look was pressed.
    player.Move(jump, {-400, 200});
    // Were this finger to take the stick over, the axis would turn negative, and lifting it would
    // let the stick go.
    player.Lift(player.Press("Stick", {-50, 0}));
    EXPECT_EQ(input.Axis("Mouse X"), 0);
    player.Move(look, {-400, -200});
    // At this screen size each unit of drag turns 0.06, so -400 gives -24 and -200 gives -12.
    EXPECT_FLOAT_EQ(input.Axis("Mouse X"), -24);
    EXPECT_FLOAT_EQ(input.Axis("Mouse Y"), -12);
    // The finger is 800 from the stick's centre, but the axis and the knob stop at the full tilt
    // of 70.
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 1);
    EXPECT_TRUE(input.Button("Jump") && !input.ButtonDown("Jump"));
    EXPECT_EQ(hud.Find("Knob")->LocalPosition(), Vec3(70, 0, 0));

    player.Lift(stick);
    EXPECT_EQ(input.Axis("Horizontal"), 0);
    // The look finger is still down, but it rests, and only movement turns the view.
    EXPECT_EQ(input.Axis("Mouse X"), 0);
    EXPECT_EQ(hud.Find("Knob")->LocalPosition(), kZero);
    EXPECT_TRUE(input.Button("Jump"));
}

TEST_F(TouchControlsTest, EachFingerThatLandsOnAButtonPressesItAndTheLastToLiftLetsGo) {
    const PointerId first = player.Press("Jump");
    const PointerId second = player.Press("Jump", {20, 0});
    // Jump was already held, so the second finger must count as a new press of its own.
    EXPECT_TRUE(input.ButtonDown("Jump"));
    player.Lift(first);
    EXPECT_TRUE(input.Button("Jump") && !input.ButtonDown("Jump"));
    player.Lift(second);
    EXPECT_FALSE(input.Button("Jump"));
}

TEST_F(TouchControlsTest, ADragOverTheSameShareOfTheScreenTurnsTheSameAtAnyResolution) {
    for (const float height : {450.0f, 1440.0f}) {
        input.SetScreenSize({height * 16 / 9, height});
        Step();
        const PointerId finger = player.Press("Look");
        // A quarter of the height is 112.5 or 360 pixels here, yet both must turn 10.8; a drag
        // measured in raw pixels would turn more on the larger screen.
        player.Move(finger, {height / 4, 0});
        EXPECT_NEAR(input.Axis("Mouse X"), 10.8f, 1e-3f);
        player.Lift(finger);
    }
}

TEST_F(TouchControlsTest, AClickWithinOneFrameFeedsItsKey) {
    // Press and release both wait for the next Step, which must still report the key as going down
    // although the click is over by then. The point is the centre of Steal.
    input.PressPointer(kMousePointer, {1040, 560});
    input.ReleasePointer(kMousePointer, {1040, 560});
    Step();
    EXPECT_TRUE(input.KeyDown(Key::R));
    Step();
    EXPECT_FALSE(input.KeyHeld(Key::R));
}

TEST_F(TouchControlsTest, AControlLetsGoForGoodWhenHiddenCoveredOrUnfocused) {
    const std::function<void(bool)> interruptions[] = {
        [&](bool on) { hud.Find("Stick")->SetActive(!on); },
        [&](bool on) { dialog.SetActive(on); },
        [&](bool on) { world.SetWindowFocused(!on); },
        [&](bool on) { world.SetCovered(on); },
    };
    // Each round presses the stick afresh and never lifts that finger. Once the interruption ends,
    // the finger moves over the stick again and must not take it back; only a new press does, as
    // the next round shows.
    for (const auto& interrupt : interruptions) {
        const PointerId finger = player.Press("Stick", {0, 70});
        EXPECT_EQ(input.Axis("Vertical"), 1);
        interrupt(true);
        Step();
        EXPECT_EQ(input.Axis("Vertical"), 0);
        interrupt(false);
        player.Move(finger, {0, 5});
        EXPECT_EQ(input.Axis("Vertical"), 0);
    }
}

/// Opens a panel as soon as it is dragged.
class PanelHandle final : public Control {
public:
    explicit PanelHandle(SceneObject& panel) : panel(panel) {}

private:
    void OnDrag(const Finger&) override { panel.SetActive(true); }

    SceneObject& panel;
};

TEST_F(TouchControlsTest, AControlThatAnotherFingerCoversInTheSameFrameLetsGoAtOnce) {
    Place(hud, "Handle", {0, 200}).Add<PanelHandle>(dialog);
    Step();
    const PointerId onStick = player.Press("Stick", {0, 70});
    const PointerId onHandle = player.Press("Handle");
    // Sent through input so that both moves fall in one frame, the handle's first. It opens the
    // panel, so the stick finger, by then 440 above the stick's centre, must get nothing from its
    // own move.
    input.MovePointer(onHandle, {640, 100});
    input.MovePointer(onStick, {240, 600});
    Step();
    EXPECT_EQ(input.Axis("Vertical"), 0) << "the panel opened before the stick moved";
}

class ButtonTest : public CanvasTest {
protected:
    // Adds a button that appends its name to clicks, and runs the settling time so that a button
    // on a visible parent is ready to press. Under a hidden dialog that wait does not count: a
    // test has to let the time pass again after showing it.
    Button& NewButton(SceneObject& parent, const std::string& name, Vec2 offset = {}) {
        Button& button = Place(parent, name, offset).Add<Button>();
        button.onClick.Add(button, [this, name] { clicks.push_back(name); });
        RunFor(Ui::kSettleSeconds);  // Only what has been drawn, and has settled, takes presses.
        return button;
    }

    std::vector<std::string> clicks;
};

TEST_F(ButtonTest, ClicksOnlyWhenLiftedOverItUnlessItIsAnActionButton) {
    NewButton(hud, "Menu");
    NewButton(hud, "Swing", {300, 0}).clickOnPress = true;
    // Ends over Swing, 300 to the right. Menu was left and Swing never pressed, so neither clicks.
    player.Drag("Menu", {300, 0});
    const PointerId onMenu = player.Press("Menu");
    const PointerId onSwing = player.Press("Swing");
    EXPECT_THAT(clicks, ElementsAre("Swing"));
    player.Lift(onSwing);
    player.Lift(onMenu);
    EXPECT_THAT(clicks, ElementsAre("Swing", "Menu"));
}

TEST_F(ButtonTest, EachFingerLiftedOverAButtonClicksItThoughAnotherStillHoldsIt) {
    NewButton(hud, "Menu");
    const PointerId slidesOff = player.Press("Menu");
    const PointerId first = player.Press("Menu");
    const PointerId second = player.Press("Menu");
    // Half the width is 100, so 400 is well off the button, and lifting this finger must click
    // nothing.
    player.Move(slidesOff, {400, 0});
    player.Lift(first);
    player.Lift(slidesOff);
    EXPECT_THAT(clicks, ElementsAre("Menu"));
    player.Lift(second);
    EXPECT_THAT(clicks, ElementsAre("Menu", "Menu"));
}

TEST_F(ButtonTest, ADisabledButtonSwallowsTouchesAndAFadedOutOneDoesNot) {
    Button& lower = NewButton(hud, "Lower");
    // Same place as Lower but added later, so it lies on top and takes the touches.
    Button& upper = NewButton(hud, "Upper");
    upper.interactable = false;
    player.Tap("Upper");
    EXPECT_THAT(clicks, ElementsAre());
    EXPECT_THAT(ui.ReachableControls(), ElementsAre());

    // At alpha 0 touches pass through to Lower, although Upper is still there and still disabled.
    upper.Object().Add<CanvasGroup>().alpha = 0;
    EXPECT_THAT(ui.ReachableControls(), ElementsAre(&lower));
}

TEST_F(ButtonTest, APanelKeepsTouchesAndShortcutsFromWhatIsBeneath) {
    SceneObject& dialog = NewDialog();
    NewButton(hud, "Pause", {400, 0}).shortcut = Key::Escape;
    NewButton(hud, "Swing", {-400, 0}).shortcut = Key::F;
    NewButton(dialog, "Close").shortcut = Key::Escape;
    player.TapKey(Key::Escape);

    dialog.SetActive(true);
    RunFor(Ui::kSettleSeconds);
    EXPECT_FALSE(player.CanTouch("Pause"));
    // The place of Pause, which the dialog's image now covers.
    player.TapAt({1040, 360});
    player.TapKey(Key::F);
    // Pause and Close share this key; only Close, on the panel in front, may answer.
    input.PressKey(Key::Escape);
    RunFor(0.5f);
    input.PressKey(Key::Escape);  // Auto-repeat.
    Step();
    EXPECT_FALSE(input.KeyDown(Key::Escape));
    EXPECT_THAT(clicks, ElementsAre("Pause", "Close"));
}

TEST_F(ButtonTest, ASecondTapOrKeyOfTheSameFrameReachesNothingThatTheFirstOpened) {
    SceneObject& dialog = NewDialog();
    Button& open = NewButton(hud, "Open");
    open.shortcut = Key::Escape;
    open.onClick.Add(open, [&dialog] { dialog.SetActive(true); });
    Button& confirm = NewButton(dialog, "Confirm");
    confirm.shortcut = Key::Escape;
    confirm.onClick.Add(confirm, [&dialog] { dialog.SetActive(false); });

    PointerId finger = 100;
    const std::function<void()> twiceInOneFrame[] = {
        [&] {
            for (int i = 0; i < 2; ++i, ++finger) {
                input.PressPointer(finger, {640, 360});
                input.ReleasePointer(finger, {640, 360});
            }
        },
        [&] {
            for (int i = 0; i < 2; ++i) {
                input.PressKey(Key::Escape);
                input.ReleaseKey(Key::Escape);
            }
        },
    };
    for (const auto& tapTwice : twiceInOneFrame) {
        clicks.clear();
        // Both presses are queued before the Step. The first opens the dialog, whose Confirm has
        // the same spot and the same shortcut; had the second reached it, clicks would already
        // read Open, Confirm.
        tapTwice();
        Step();
        EXPECT_THAT(clicks, ElementsAre("Open"));
        // This also closes the dialog, so the next round starts from the same state.
        player.Tap("Confirm");
        EXPECT_THAT(clicks, ElementsAre("Open", "Confirm"));
    }
}

TEST_F(ButtonTest, ATapWhereACoveredButtonLayReachesItNotThoughTheTapBeforeItClosedTheCover) {
    SceneObject& dialog = NewDialog();
    NewButton(hud, "Below", {300, 0});
    NewButton(dialog, "Close", {-300, 0}).onClick.Add(dialog, [&dialog] { dialog.SetActive(false); });
    dialog.SetActive(true);
    RunFor(Ui::kSettleSeconds);
    for (const PointerId finger : {100, 101}) {
        // 340 is the centre of Close and 940 that of Below, which the dialog still covers when the
        // second finger comes down.
        const Vec2 spot{finger == 100 ? 340 : 940, 360};
        input.PressPointer(finger, spot);
        input.ReleasePointer(finger, spot);
    }
    Step();
    EXPECT_THAT(clicks, ElementsAre("Close"));
    player.Tap("Below");
    EXPECT_THAT(clicks, ElementsAre("Close", "Below"));
}

TEST_F(ButtonTest, AButtonJustShownTakesNoPressForAMomentUnlessItIsAnActionButton) {
    SceneObject& card = NewDialog();
    NewButton(card, "Agree").shortcut = Key::Enter;
    NewButton(card, "Swing", {300, 0}).clickOnPress = true;
    card.SetActive(false);
    // The first round taps 0.1 s after the card appears, too soon for Agree; the second just after
    // the settling time. Agree then clicks twice, by finger and by Enter, with Swing between them
    // in the order the input came.
    for (const float after : {0.1f, Ui::kSettleSeconds + 0.02f}) {
        clicks.clear();
        card.SetActive(true);
        RunFor(after);
        for (const PointerId finger : {100, 101}) {
            const Vec2 spot{finger == 100 ? 640 : 940, 360};
            input.PressPointer(finger, spot);
            input.ReleasePointer(finger, spot);
        }
        input.PressKey(Key::Enter);
        input.ReleaseKey(Key::Enter);
        Step();
        if (after < Ui::kSettleSeconds) {
            EXPECT_THAT(clicks, ElementsAre("Swing"));
        } else {
            EXPECT_THAT(clicks, ElementsAre("Agree", "Swing", "Agree"));
        }
        // Hiding the card makes the wait start anew in the next round.
        card.SetActive(false);
        Step();
    }
}

TEST_F(ButtonTest, PressesMadeOnTheLastSceneReachNothingInTheNext) {
    world.RegisterScene("Next", [this](SceneObject& root) {
        SceneObject& canvas = root.AddChild("NextHud");
        canvas.Add<Canvas>();
        // Built with Place because NewButton runs frames, and this code is itself called while a
        // scene is being loaded.
        Button& play = Place(canvas, "Play").Add<Button>();
        play.shortcut = Key::Enter;
        play.onClick.Add(play, [this] { clicks.push_back("Play"); });
    });
    NewButton(hud, "Leave").onClick.Add(ui, [this] { world.LoadScene("Next"); });
    player.Tap("Leave");

    // Made while the last scene was still on the screen, at the place of the next one's button.
    input.PressPointer(100, {640, 360});
    input.ReleasePointer(100, {640, 360});
    input.PressKey(Key::Enter);
    input.ReleaseKey(Key::Enter);
    // Play has the same spot and Enter as its shortcut, so the queued presses would click it if
    // they were carried over into the new scene.
    Step(2);
    EXPECT_THAT(clicks, ElementsAre("Leave"));
    player.Tap("Play");
    player.TapKey(Key::Enter);
    EXPECT_THAT(clicks, ElementsAre("Leave", "Play", "Play"));
}

TEST_F(ButtonTest, AFingerHeldWhileAPanelOpensUnderItPressesNothingThere) {
    SceneObject& dialog = NewDialog();
    NewButton(hud, "Below", {300, 0});
    NewButton(dialog, "Over", {300, 0});
    NewButton(dialog, "Beside", {-300, 0});
    const PointerId onBelow = player.Press("Below");
    // Lands where the hud has no button but where Beside will appear; the other finger rests where
    // Over will.
    input.PressPointer(100, {340, 360});
    Step();

    dialog.SetActive(true);
    Step();
    // A click needs the press and the lift on the same control. Below got the press but is covered
    // now, and Over and Beside get only the lifts.
    player.Lift(onBelow);
    input.ReleasePointer(100, {340, 360});
    Step();
    EXPECT_THAT(clicks, ElementsAre());
    player.Tap("Over");
    player.Tap("Beside");
    EXPECT_THAT(clicks, ElementsAre("Over", "Beside"));
}

TEST_F(ButtonTest, WhilePausedOnlyACanvasMadeForItWorks) {
    SceneObject& ad = NewCanvas("Ad", 5);
    ad.Get<Canvas>()->worksWhilePaused = true;
    Button& watch = NewButton(hud, "Watch", {400, 0});
    Button& close = NewButton(ad, "Close");
    watch.onClick.Add(watch, [this] { world.SetCovered(true); });
    close.onClick.Add(close, [this] { world.SetCovered(false); });

    player.Tap("Watch");
    // The place of Watch. Nothing on the ad canvas covers it, so the pause alone must stop this
    // tap.
    player.TapAt({1040, 360});
    player.Tap("Ad/Close");
    EXPECT_THAT(clicks, ElementsAre("Watch", "Close"));
    EXPECT_FALSE(world.IsPaused());
}

TEST_F(ButtonTest, AButtonDestroyedUnderTheFingerIsForgotten) {
    Button& button = NewButton(hud, "Gone");
    const PointerId finger = player.Press("Gone");
    button.Object().Destroy();
    // The button is gone after this frame, so the lift has no control left to go to.
    Step();
    player.Lift(finger);
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(CanvasTest, AToggleTellsOfTapsButNotOfQuietChanges) {
    Toggle& toggle = Place(hud, "Music").Add<Toggle>();
    toggle.shownWhenOn = toggle.Object().AddChild("On");
    std::vector<bool> heard;
    toggle.onValueChanged.Add(toggle, [&](bool on) { heard.push_back(on); });
    Step();
    EXPECT_FALSE(toggle.shownWhenOn->IsActive());
    // Updates the mark without calling listeners, so heard holds only the tap's change from on to
    // off.
    toggle.SetOnWithoutNotify(true);
    EXPECT_TRUE(toggle.shownWhenOn->IsActive());
    player.Tap("Music");
    EXPECT_THAT(heard, ElementsAre(false));
}

class InputFieldTest : public CanvasTest {
protected:
    InputFieldTest() {
        field.label = field.Object().AddChild("Label").Add<Text>();
        field.placeholder = field.Object().AddChild("Placeholder").Add<Text>("Name");
        Step();
    }

    // Set up after the base class has made hud, which it is placed on, and before the constructor
    // body, which adds its texts.
    InputField& field = Place(hud, "Name").Add<InputField>();
};

TEST_F(InputFieldTest, EditsInWholeCharacters) {
    std::vector<std::string> heard;
    field.onChanged.Add(field, [&](const std::string& text) { heard.push_back(text); });
    field.onSubmit.Add(field, [&](const std::string& text) { heard.push_back("submit " + text); });
    field.characterLimit = 4;

    player.Type("not yet");
    player.Tap("Name");
    // The stray byte and the line break are dropped. Z, o, ë and € fill the limit of 4 characters,
    // though they take 7 bytes, and xyz is cut. onChanged fires once for the whole text.
    player.Type("Z\xFFo\në€xyz");
    // The field is full, so nothing changes and onChanged stays quiet.
    player.Type("full");
    // Removes the whole of €, which is three bytes in UTF-8.
    player.TapKey(Key::Backspace);
    player.TapKey(Key::Enter);
    player.Type("no more");
    EXPECT_THAT(heard, ElementsAre("Zoë€", "Zoë", "submit Zoë"));
    EXPECT_EQ(field.label->GetText(), "Zoë");
    EXPECT_FALSE(field.placeholder->Object().IsActive());
}

TEST_F(InputFieldTest, KeepsKeysFromTheGameOnlyWhileItHasTheCursor) {
    // Hiding the hud has to come last, since no later round could tap the field again.
    const std::function<void()> waysToLeave[] = {
        [&] {
            player.TapAt({5, 5});
        },
        [&] { player.TapKey(Key::Escape); },
        [&] { hud.SetActive(false); },
    };
    for (const auto& leave : waysToLeave) {
        player.Tap("Name");
        // From the second round on, W is still down from the round before, so the field must mask
        // a key that was already held as well as a new one.
        input.PressKey(Key::W);
        Step();
        EXPECT_FALSE(input.KeyHeld(Key::W));
        leave();
        input.ReleaseKey(Key::W);
        input.PressKey(Key::W);
        Step();
        EXPECT_TRUE(input.KeyHeld(Key::W));
    }
}

}  // namespace
}  // namespace engine
