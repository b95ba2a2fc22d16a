/*
 * Measures the boxes of what is drawn on the screen and over the town, and fails when they
 * collide, run off the edge or shrink too far. One fixture turns controls, world labels and whole
 * panels into boxes in screen pixels, and the tests compare those boxes at several screen sizes.
 * Most tests start a scene, bring a piece into view by walking, tapping or pressing keys, and only
 * then measure. Two of them go further: one tallies labels over many seeded views, and one checks
 * the measured boxes against rendered frames.
 */
#include <random>
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/LabelLayout.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseLockController.h"
#include "game/bases/BaseSlot.h"
#include "game/level/GameManager.h"
#include "game/level/KeyHint.h"
#include "game/level/Portal.h"
#include "game/shop/CharacterStand.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace engine;
using namespace game::scenes;

// The shared extent is negative on an axis where the boxes are apart, so both axes must pass. Up
// to half a pixel is forgiven: boxes spanning 0 to 10 and 9.6 to 20 share 0.4 and do not count as
// overlapping.
bool Overlap(const Box& a, const Box& b) {
    const Vec2 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return shared.x > 0.5f && shared.y > 0.5f;
}

/// How often a label that can be seen lay on a control or another label or was cut by the screen's edge, and
/// how often a label or a sign was drawn with letters too small to read, in labels times frames.
struct Clutter {
    int onControls = 0;
    int onLabels = 0;
    int cut = 0;
    // Counted for signs that do not face the camera too, so it is not a part of `seen` and can
    // exceed it.
    int blurred = 0;
    // Labels that face the camera and reach the screen, once in each frame counted. The tests need
    // it to be large, since the zero counts above would prove nothing without it.
    int seen = 0;
};

/// Pixels to an em: capitals of 4 pixels run into one another.
constexpr float kBlurredLetters = 5.7f;

class LayoutTest : public PlayTest {
protected:
    /// What lies over the play: the controls, the balance, the goal, the notice and the banner.
    std::vector<Box> ScreenPieces() const {
        Ui& ui = GetWorld().Use<Ui>();
        std::vector<Box> pieces;
        for (const Control* control : ui.ReachableControls()) {
            // A control with a DragArea is left out, so labels may lie over it. The box is
            // dereferenced unchecked, which relies on a reachable control having one.
            if (!control->Object().Get<DragArea>()) pieces.push_back(*ui.ScreenBoxOf(control->Object()));
        }
        for (const char* name : {"Coins", "Goal", "Notice", "BannerAd"}) {
            if (SceneObject* piece = Driver().FindOnScreen(name)) pieces.push_back(*ui.ScreenBoxOf(*piece));
        }
        return pieces;
    }

    // Adds one frame to the tally. A label adds at most one to each count, however many pieces it
    // crosses, because the tests ask only whether the counts are zero.
    void Count(Clutter& clutter) const {
        const std::vector<Box> pieces = ScreenPieces();
        const Box screen{{}, GetWorld().Use<Input>().ScreenSize()};
        const Camera& camera = *Camera::Main(GetWorld());
        std::vector<Box> labels;
        const LabelLayout& layout = GetWorld().Use<LabelLayout>();
        for (const Canvas* label : GetWorld().Use<Ui>().WorldCanvases()) {
            // Labels less than a quarter opaque are ignored, so one that is fading out may pass
            // over a control.
            if (Opacity(label->Object()) < 0.25f) continue;
            const std::optional<Box> box = layout.ScreenBoxOf(*label, camera);
            if (!box || !Overlap(*box, screen)) continue;
            const std::optional<float> letters = layout.LetterPixelsOf(*label, camera);
            // A label with no letter size adds zero. This stands before the faceCamera check so
            // that fixed signs are tested for legibility, though not for what they overlap.
            clutter.blurred += letters && *letters < kBlurredLetters;
            if (!label->faceCamera) continue;
            ++clutter.seen;
            const auto crosses = [&](const Box& other) { return Overlap(*box, other); };
            clutter.onControls += std::ranges::any_of(pieces, crosses);
            // Compares only with labels already accepted in this frame, so an overlapping pair is
            // counted once, at the later of the two. The label's own box is added last, or it
            // would cross itself.
            clutter.onLabels += std::ranges::any_of(labels, crosses);
            // Two opposite corners are enough for an upright rectangle. Labels wholly outside were
            // skipped above, so this finds those partly in view.
            clutter.cut += !screen.Contains(box->min) || !screen.Contains(box->max);
            labels.push_back(*box);
        }
    }

    /// Stands the player at seeded places about the town, looking every way, and counts every frame.
    Clutter AuditTown(Vec2 screen) {
        GetWorld().Use<Input>().SetScreenSize(screen);
        std::vector<const SceneObject*> sights;
        for (const auto* slot : GetWorld().FindAll<game::BaseSlot>()) sights.push_back(&slot->Object());
        for (const auto* stand : GetWorld().FindAll<game::CharacterStand>())
            sights.push_back(&stand->Object());
        for (const auto* portal : GetWorld().FindAll<game::Portal>()) sights.push_back(&portal->Object());
        for (const char* stall : {"Speed", "Capacity", "Sell", "Gear", "Shop"}) {
            sights.push_back(&Named(std::string{"Stall"} + stall + "Zone"));
        }

        // The fixed seed repeats the same tour on each run with the same standard library. The
        // draws share one generator, so adding or removing one changes the visits that come after
        // it.
        std::mt19937 random{7};
        std::uniform_real_distribution<float> around{-1, 1};
        Clutter clutter;
        // Forty visits of forty counted frames make 1600 frames for one screen size.
        for (int visit = 0; visit < 40; ++visit) {
            const SceneObject& sight = *sights[random() % sights.size()];
            // Up to 8 metres off on each ground axis, so at most about 11.3 from the sight in a
            // straight line.
            const Vec3 offset{8 * around(random), 0, 8 * around(random)};
            Player().SetWorldPose({sight.Position() + offset, AroundAxis(kUp, 180 * around(random))});
            Step(2);
            // A stall's panel may have opened.
            for (int tries = 0; tries < 3 && !Driver().CanTouch("CameraDrag"); ++tries) {
                Driver().TapKey(Key::Escape);
                RunFor(0.5f);
            }
            Driver().Drag("CameraDrag", {300 * around(random), 60 * around(random)});
            // Counting successive frames, not just the last, also catches labels that collide
            // briefly while they move or fade.
            for (int frame = 0; frame < 40; ++frame) {
                Step();
                Count(clutter);
            }
        }
        return clutter;
    }

    /// How opaque a label in the world is drawn from where the camera stands.
    float Opacity(const SceneObject& label) const {
        const Canvas& canvas = *label.GetInParents<Canvas>();
        const Pose eye = Camera::Main(GetWorld())->Object().WorldPose();
        // A canvas that is switched off counts as fully transparent, whatever its placement would
        // give.
        return canvas.IsActiveAndEnabled() ? Placement::InWorld(canvas, eye).tint.a : 0.0f;
    }

    /// The rectangle around an object and all that is shown below it.
    Box ScreenBoxOfAll(SceneObject& object) const {
        Ui& ui = GetWorld().Use<Ui>();
        // The object itself must have a box, since value() throws without one. Children may lack
        // one.
        Box all = ui.ScreenBoxOf(object).value();
        std::vector<SceneObject*> below{&object};
        while (!below.empty()) {
            SceneObject* next = below.back();
            below.pop_back();
            for (const auto& child : next->Children()) {
                // Skips the whole branch, as the children of an inactive object are never pushed.
                if (!child->IsActiveInHierarchy()) continue;
                if (const std::optional<Box> box = ui.ScreenBoxOf(*child)) {
                    all = {glm::min(all.min, box->min), glm::max(all.max, box->max)};
                }
                // Pushed even when the child has no box of its own, because something below it may
                // have one.
                below.push_back(child.get());
            }
        }
        return all;
    }
};

TEST_F(LayoutTest, TheNoticeThatAnswersAPurchaseKeepsOffItsPanel) {
    for (const char* stall : {"Speed", "Capacity"}) {
        SCOPED_TRACE(stall);
        game::GameSaveData save = ReturningPlayer();
        // With no money the purchase is refused, which is what brings up the notice under test.
        save.playerMoney = 0;
        StartIn(kDayLevel, save);
        // The panel covers the stick before the walk is over.
        (void)WalkTo(Named(std::string{"Stall"} + stall + "Zone"));
        RunFor(0.5f);
        Tap(std::string{"Buy"} + stall);
        ASSERT_TRUE(ScreenShows("Not enough money!"));
        for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1680, 720}, Vec2{1024, 768}, Vec2{800, 450}}) {
            GetWorld().Use<Input>().SetScreenSize(screen);
            // Measured again after each change of size, with no frame stepped in between.
            const Box notice = *GetWorld().Use<Ui>().ScreenBoxOf(Named("Notice"));
            SceneObject& panel = *Named(std::string{stall} + "Panel").Find("Panel");
            EXPECT_FALSE(Overlap(notice, ScreenBoxOfAll(panel))) << screen.x << "x" << screen.y;
        }
    }
}

// An offer opens whenever its time comes, so a notice about something else may be up: it must not lie over
// the offer's title, as it did over "Free Coins" when the home had just been locked.
TEST_F(LayoutTest, NoNoticeLiesOverAnOpenOffer) {
    StartIn(kDayLevel);
    RunFor(0.5f);
    game::ShowNotice("Your base is locked for 30 seconds!");
    for (const char* offer : {"CoinOffer", "BreakOffer"}) {
        SCOPED_TRACE(offer);
        SceneObject& root = Named(offer);
        root.SetActive(true);
        RunFor(0.5f);
        // The overlap itself is allowed as long as the offer's canvas sorts above the notice's.
        const int noticeOrder = Named("Notice").GetInParents<Canvas>()->sortOrder;
        const int offerOrder = root.GetInParents<Canvas>()->sortOrder;
        for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1680, 720}, Vec2{1024, 768}, Vec2{800, 450}}) {
            GetWorld().Use<Input>().SetScreenSize(screen);
            const Box notice = *GetWorld().Use<Ui>().ScreenBoxOf(Named("Notice"));
            if (Overlap(notice, ScreenBoxOfAll(*root.Find("Panel")))) {
                EXPECT_LT(noticeOrder, offerOrder) << "over the offer at " << screen.x << "x" << screen.y;
            }
        }
        // Closed again so that the next offer is measured alone.
        root.SetActive(false);
    }
}

TEST_F(LayoutTest, KeyHintsShowOnceAKeyIsUsedAndGoAfterATouch) {
    StartIn(kDayLevel);
    RunFor(0.5f);
    // Checks on each call that both hints agree, then answers for the pair.
    const auto hintsShown = [&] {
        const bool shown = ScreenShows("Space");
        EXPECT_EQ(ScreenShows("W A S D"), shown);
        return shown;
    };
    EXPECT_FALSE(hintsShown());

    HoldKey(Key::W, 0.2f);
    EXPECT_TRUE(hintsShown());

    Tap("Jump");
    EXPECT_FALSE(hintsShown());

    Driver().TapKey(Key::Digit1);  // A button's own key, which the game never sees.
    EXPECT_TRUE(hintsShown());

    Input& input = GetWorld().Use<Input>();
    const Vec2 spot = GetWorld().Use<Ui>().ScreenBoxOf(Named("Jump"))->Centre();
    // Goes to the input directly as the mouse pointer, because Tap acts as a touch and would hide
    // the hints. The frame between press and release lets the game see the button held.
    input.PressPointer(kMousePointer, spot);
    Step();
    input.ReleasePointer(kMousePointer, spot);
    Step();
    EXPECT_TRUE(hintsShown()) << "a desktop's mouse comes with its keys";
}

TEST_F(LayoutTest, TheHandItemsKeyCapsStandClearOfTheItems) {
    StartIn(kDayLevel);
    // The caps appear only after a key has been used, so one is held first.
    HoldKey(Key::W, 0.2f);
    Ui& ui = GetWorld().Use<Ui>();
    for (const char* item : {"BatToggle", "SlapToggle", "WeaponToggle"}) {
        SceneObject& button = Named(item);
        const Box box = *ui.ScreenBoxOf(button);
        int caps = 0;
        for (const auto& child : button.Children()) {
            if (!child->Get<game::KeyHint>()) continue;
            EXPECT_FALSE(Overlap(*ui.ScreenBoxOf(*child), box)) << item << "'s key cap lies on it";
            ++caps;
        }
        // Without this count an item that had lost its cap would pass, as the loop would have
        // nothing to compare.
        EXPECT_EQ(caps, 1) << item;
    }
}

TEST_F(LayoutTest, LockingTheHomeSaysSoOnceAtATime) {
    StartIn(kDayLevel);
    RunFor(0.5f);
    const auto& lock = The<game::BaseLockController>();
    // Arriving at the lock is enough to lock the home; no button is tapped.
    ASSERT_TRUE(WalkTo(lock.Object()));
    ASSERT_TRUE(lock.IsLocked());
    EXPECT_TRUE(ScreenShows("Your base is locked for 30 seconds!"));

    // The notice and the countdown label are sampled in each of 200 frames, so even a single frame
    // with both in view fails. `labelShown` guards against the label never appearing, which would
    // leave the count at zero.
    int bothShown = 0;
    bool labelShown = false;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        const bool label = Opacity(lock.label->Object()) > 0.05f;
        bothShown += label && IsOnScreen("Notice");
        labelShown |= label && lock.label->GetText().starts_with("Base locked for");
    }
    EXPECT_EQ(bothShown, 0);
    EXPECT_TRUE(labelShown) << "the countdown never showed";

    // A notice about something else, such as one that stays until the next, leaves the countdown in view.
    game::GameManager::Instance->ShowCenterMessage("Not enough money!");
    Step(2);
    EXPECT_TRUE(IsOnScreen("Notice"));
    EXPECT_GT(Opacity(lock.label->Object()), 0.05f);
}

TEST_F(LayoutTest, TheSellingStallSaysWhatItIsForToAPlayerWithNothingToSell) {
    StartIn(kDayLevel);
    RunFor(0.5f);
    ASSERT_TRUE(WalkTo(Named("StallSellZone")));
    EXPECT_TRUE(ScreenShows(game::GameManager::kNothingToSellNotice));
    EXPECT_FALSE(IsOnScreen("Sell"));
}

/// The cards and panels that open over a scene, each with every control it leaves within reach.
TEST_F(LayoutTest, EveryPanelsButtonsAreLargeEnoughForAThumbAndClearOfOneAnotherOnEveryScreen) {
    // Tries one open panel at each supported screen size. The ASSERT leaves only this lambda, so
    // after a missing panel the test carries on with the next.
    const auto expectThumbSized = [&](const char* panel) {
        SCOPED_TRACE(panel);
        ASSERT_TRUE(IsOnScreen(panel));
        Input& input = GetWorld().Use<Input>();
        const Vec2 played = input.ScreenSize();
        for (const Vec2 screen : SupportedScreens()) {
            SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
            input.SetScreenSize(screen);
            // An empty result fails, so a panel offering no control to check cannot pass
            // unnoticed.
            EXPECT_FALSE(ExpectThumbSizedControls().empty());
        }
        // Puts back the size in play, so the taps that follow run on the same screen as before.
        input.SetScreenSize(played);
    };

    Boot();
    RunFor(1);
    expectThumbSized("ConsentQuestion");
    Tap("ConsentMore");
    expectThumbSized("ConsentChoices");
    Tap("ConsentWithdraw");
    // The second boot comes after consent was withdrawn, and opens on a different card from the
    // first.
    Boot();
    RunFor(1);
    expectThumbSized("ConsentAnswer");

    StartIn(kDayLevel, {});
    RunFor(1);
    expectThumbSized("NamePanel");

    game::GameSaveData poor = ReturningPlayer();
    // Having no money makes the character card below open the panel about lacking cash.
    poor.playerMoney = 0;
    StartIn(kDayLevel, poor);
    RunFor(0.5f);
    for (const char* offer : {"CoinOffer", "BreakOffer"}) {
        Named(offer).SetActive(true);
        RunFor(0.5f);
        expectThumbSized(offer);
        Named(offer).SetActive(false);
    }
    Tap("OpenShop");
    Tap("CharactersTab");
    Tap("Card_character_3");
    expectThumbSized("NotEnoughCash");

    StartIn(kMainMenu);
    RunFor(1.2f);
    Tap("Claim");
    RunFor(1);
    expectThumbSized("RewardPanel");
    Tap("CloseReward");  // Which closes the daily panel with it.
    RunFor(0.5f);
    Tap("Settings");
    RunFor(0.5f);
    expectThumbSized("SettingsPanel");
    Tap("CloseSettings");
    RunFor(0.5f);
    // With the settings closed, Escape on the menu asks whether to leave.
    Driver().TapKey(Key::Escape);
    RunFor(0.5f);
    expectThumbSized("ExitPanel");
}

/// The home's name, which a new player reads first, stands clear of the balance, the goal and the banner.
TEST_F(LayoutTest, TheHomesSignIsClearOfTheHudAtTheStart) {
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{800, 600}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        StartIn(kDayLevel);
        GetWorld().Use<Input>().SetScreenSize(screen);
        RunFor(1);
        const std::vector<Box> pieces = ScreenPieces();
        const Camera& camera = *Camera::Main(GetWorld());
        const SceneObject& sign = Named("NameSign");
        int seen = 0;
        for (const Canvas* canvas : sign.GetAllInChildren<Canvas>()) {
            const std::optional<Box> box = GetWorld().Use<LabelLayout>().ScreenBoxOf(*canvas, camera);
            // Each face is read from the side away from its board.
            const SceneObject& face = canvas->Object();
            // A face whose forward direction points towards the camera is seen from behind. With
            // the face at the origin looking along +z and the camera at z = -5, the product is -5,
            // so that face is the one being read.
            const bool turnedAway =
                glm::dot(face.Forward(), camera.Object().Position() - face.Position()) > 0;
            if (!box || turnedAway || !Overlap(*box, {{}, screen})) continue;
            ++seen;
            EXPECT_FALSE(std::ranges::any_of(pieces, [&](const Box& piece) { return Overlap(*box, piece); }));
        }
        // Exactly one face must be in view. Zero would leave the overlap check untried.
        EXPECT_EQ(seen, 1);
    }
}

TEST_F(LayoutTest, LabelsInTownKeepOffTheControlsTheScreensEdgeAndOneAnotherAndSignsFadeBeforeTheyBlur) {
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{800, 450}}) {
        // Starts the level afresh for each size, so no panel or position carries over from the
        // audit before.
        StartIn(kDayLevel);
        RunFor(1);
        const Clutter clutter = AuditTown(screen);
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        // Over the 1600 frames this asks for about 0.6 labels a frame, enough to give the zeros
        // below some meaning.
        EXPECT_GT(clutter.seen, 1000);
        EXPECT_EQ(clutter.onControls, 0);
        EXPECT_EQ(clutter.onLabels, 0);
        EXPECT_EQ(clutter.cut, 0);
        EXPECT_EQ(clutter.blurred, 0);
    }
}

/// The boxes that keep the labels apart must hold all that is drawn of them, read from the frame itself: the
/// frame with the labels against the frame without.
TEST_F(LayoutTest, AllThatIsDrawnOfTheLabelsInTownLiesWithinTheBoxesThatKeepThemApart) {
    StartIn(kDayLevel);
    constexpr int kWidth = 1280, kHeight = 720;
    GetWorld().Use<Input>().SetScreenSize({kWidth, kHeight});
    const Window window{{.title = "Labels", .size = {kWidth, kHeight}, .offscreen = true}};
    // Declared after the window and so destroyed before it.
    Renderer renderer{GetWorld()};
    renderer.SetViewport(kWidth, kHeight);
    const LabelLayout& layout = GetWorld().Use<LabelLayout>();

    const auto& home = *game::GameManager::Instance->playerBases->front();
    const Pose sights[] = {
        {home.slots.at(6)->Object().Position(), AroundAxis(kUp, 180)},
        {Named("StallSpeedZone").Position(), AroundAxis(kUp, 200)},
        {Named("CharacterStand_3").Position() + kForward * 8.0f, AroundAxis(kUp, 160)},
        {game::GameManager::Instance->enemyBases->front()->EntryPosition(), AroundAxis(kUp, 90)},
    };
    for (const Pose& sight : sights) {
        Player().SetWorldPose(sight);
        RunFor(1);
        // No frame of the game is stepped between the two draws, so the labels are the only thing
        // changed on purpose.
        renderer.Draw();
        const Bitmap withLabels = renderer.ReadFrame();
        std::vector<Box> measured;
        std::vector<float> shown;
        for (Canvas* label : GetWorld().Use<Ui>().WorldCanvases()) {
            if (const auto box = layout.ScreenBoxOf(*label, *Camera::Main(GetWorld()))) {
                // Grows the box by 1.5 pixels on each side: 100 to 140 becomes 98.5 to 141.5.
                measured.push_back({box->min - 1.5f, box->max + 1.5f});
            }
            // Hides the label and keeps its old value. This runs for labels without a box too, so
            // that `shown` has one entry per canvas.
            shown.push_back(std::exchange(label->shown, 0.0f));
        }
        renderer.Draw();
        const Bitmap withoutLabels = renderer.ReadFrame();
        // Restores by position, which relies on the canvases being listed in the same order as in
        // the loop above.
        for (std::size_t i = 0; Canvas * label : GetWorld().Use<Ui>().WorldCanvases())
            label->shown = shown[i++];

        int drawn = 0, outside = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Vec4 change = withLabels.At(x, y) - withoutLabels.At(x, y);
                // Compares colour without alpha. A change of 0.05 in all three channels has length
                // 0.087 and is ignored.
                if (glm::length(Vec3{change}) < 0.1f) continue;
                ++drawn;
                // Takes the pixel's centre and flips the rows, since the bitmap counts from the
                // top and the boxes from the bottom: row 0 becomes 719.5 and row 719 becomes 0.5.
                const Vec2 pixel{x + 0.5f, kHeight - y - 0.5f};
                outside +=
                    std::ranges::none_of(measured, [&](const Box& box) { return box.Contains(pixel); });
            }
        }
        SCOPED_TRACE(testing::Message() << "at " << sight.position.x << ", " << sight.position.z);
        // Guards the check below, which would hold trivially if hiding the labels changed nothing.
        EXPECT_GT(drawn, 500) << "too few labels in sight to tell";
        EXPECT_EQ(outside, 0) << "of " << drawn << " pixels drawn";
    }
}

}  // namespace
}  // namespace test
