/*
 * Checks when world-space labels hide and come back, by placing canvases before a fixed camera,
 * stepping the world and reading `shown`, which runs from 0 to 1. The fixture supplies the camera
 * and the layout, and NewLabel supplies the canvases. Because `shown` fades over several frames,
 * most tests run for 0.3 or 0.5 seconds before they expect exactly 0 or 1.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/LabelLayout.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// A camera at the origin that looks along +z at labels 2 by 1 metres large, with the layout at work.
class LabelLayoutTest : public CanvasTest {
protected:
    LabelLayoutTest() {
        NewObject("Camera").Add<Camera>();
        world.Use<LabelLayout>();
    }

    // With `facesCamera` false the canvas is what the tests call a sign, which keeps its own
    // rotation and follows other rules than a label.
    Canvas& NewLabel(Vec3 position, bool facesCamera = true) {
        SceneObject& object = NewObject("Label", position);
        object.Add<Rect>(anchor::kCentre, Vec2{2, 1});
        object.Add<Image>(kWhite);
        auto& label = object.Add<Canvas>(Canvas::Space::World);
        label.faceCamera = facesCamera;
        return label;
    }
};

TEST_F(LabelLayoutTest, ALabelHidesWhereItWouldCrossAControlOrTheScreensEdgeAndReturnsWhenClear) {
    Canvas& label = NewLabel({0, 0, 10});
    // Lies behind the same button as `label`, so the different results come from `faceCamera`.
    Canvas& sign = NewLabel({0, 0, 12}, false);
    Canvas& aside = NewLabel({6, 0, 10});
    Canvas& cut = NewLabel({10.3f, 0, 10});  // By the right edge of the screen.
    SceneObject& button = Place(hud, "Button");
    button.Add<Button>();
    RunFor(0.3f);
    EXPECT_EQ(label.shown, 0);
    EXPECT_EQ(sign.shown, 1) << "a sign is part of the scenery";
    EXPECT_EQ(aside.shown, 1);
    EXPECT_EQ(cut.shown, 0);

    button.SetActive(false);
    // A single step catches the fade midway: above 0, yet short of 1.
    Step();
    EXPECT_GT(label.shown, 0);
    EXPECT_LT(label.shown, 1) << "it fades back";
    RunFor(0.5f);
    EXPECT_EQ(label.shown, 1);
}

TEST_F(LabelLayoutTest, OfLabelsThatWouldLieOnOneAnotherTheNearerShows) {
    // Seen from the origin, `far` spans about -0.04 to 0.11 (x over z) and `near` -0.1 to 0.1, so
    // they overlap. `far` is created first, so creation order cannot be what favours `near`.
    Canvas& far = NewLabel({0.5f, 0, 14});
    Canvas& near = NewLabel({0, 0, 10});
    RunFor(0.3f);
    EXPECT_EQ(near.shown, 1);
    EXPECT_EQ(far.shown, 0);

    far.Object().SetPosition({-9, 0, 14});
    RunFor(0.5f);
    EXPECT_EQ(far.shown, 1);
}

TEST_F(LabelLayoutTest, WhatWouldStandInFrontOfTheCamerasSubjectHidesUntilItNoLongerDoes) {
    SceneObject& player = NewObject("Player", {0, -1, 15});
    auto& camera = *world.SceneRoot().Find("Camera")->Get<Camera>();
    camera.subject = player;
    camera.subjectHeight = 2;
    camera.subjectRadius = 0.5f;
    Canvas& label = NewLabel({0.5f, 0, 10});
    Canvas& sign = NewLabel({-0.5f, 0.5f, 12}, false);
    Canvas& aside = NewLabel({6, 0, 10});
    // Five metres beyond the player, so it cannot cover the subject. It also overlaps `label` on
    // the screen, yet must show: a hidden label does not hold its place against others.
    Canvas& behind = NewLabel({0, 0, 20});
    RunFor(0.3f);
    EXPECT_EQ(label.shown, 0);
    EXPECT_EQ(sign.shown, 0);
    EXPECT_EQ(aside.shown, 1);
    EXPECT_EQ(behind.shown, 1);

    player.SetPosition({-6, -1, 15});
    RunFor(0.5f);
    EXPECT_EQ(label.shown, 1);
    EXPECT_EQ(sign.shown, 1);
}

TEST_F(LabelLayoutTest, SmallPicturesOfTheScreenKeepLabelsOffButABackdropDoesNot) {
    Canvas& label = NewLabel({0, 0, 10});
    // Fills the whole 1280 by 720 screen; if it counted as a control, no label could show.
    Place(hud, "Backdrop", {}, {1280, 720}).Add<Image>(Color{0, 0, 0, 0.5f});
    RunFor(0.3f);
    EXPECT_EQ(label.shown, 1);

    Place(hud, "Balance", {0, 20}, {100, 40}).Add<Image>(kWhite);
    RunFor(0.3f);
    EXPECT_EQ(label.shown, 0);
}

TEST_F(LabelLayoutTest, ASignFadesOutBeforeItsLettersAreTooSmallOrTooSqueezedToRead) {
    struct Sight {
        float distance;
        float turn;  ///< Degrees away from facing the camera.
        bool readable;
    };
    // A turn narrows letters by its cosine: 60 degrees at 15 m looks as narrow as 30 m, while 86
    // degrees at 10 m looks like some 143 m.
    const Sight sights[] = {{10, 0, true}, {15, 60, true}, {10, 86, false}, {120, 0, false}};
    for (const Sight& sight : sights) {
        SCOPED_TRACE(testing::Message() << sight.distance << " m, " << sight.turn << " degrees");
        Canvas& sign = NewLabel({0, 0, sight.distance}, false);
        // Puts the fade by distance far beyond the 120 m sight, so that legibility alone decides.
        sign.fadeEnd = sign.fadeStart = 500;
        sign.Object().SetRotation(AroundAxis(kUp, sight.turn));
        sign.Object().AddChild("Word").Add<Text>("SPEED", 1.0f);
        Step(2);
        EXPECT_EQ(sign.shown, sight.readable ? 1 : 0);
        sign.Object().Destroy();
        Step();
    }
}

}  // namespace
}  // namespace engine
