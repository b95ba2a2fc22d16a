#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/bases/BaseLockController.h"
#include "game/level/GameManager.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace engine;
using namespace game::scenes;

bool Overlap(const Box& a, const Box& b) {
    const Vec2 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return shared.x > 0.5f && shared.y > 0.5f;
}

class LayoutTest : public PlayTest {
protected:
    /// How opaque a label in the world is drawn from where the camera stands.
    float Opacity(const SceneObject& label) const {
        const Canvas& canvas = *label.GetInParents<Canvas>();
        const Pose eye = Camera::Main(GetWorld())->Object().WorldPose();
        return canvas.IsActiveAndEnabled() ? Placement::InWorld(canvas, eye).tint.a : 0.0f;
    }

    /// The rectangle around an object and all that is shown below it.
    Box ScreenBoxOfAll(SceneObject& object) const {
        Ui& ui = GetWorld().Use<Ui>();
        Box all = ui.ScreenBoxOf(object).value();
        std::vector<SceneObject*> below{&object};
        while (!below.empty()) {
            SceneObject* next = below.back();
            below.pop_back();
            for (const auto& child : next->Children()) {
                if (!child->IsActiveInHierarchy()) continue;
                if (const std::optional<Box> box = ui.ScreenBoxOf(*child)) {
                    all = {glm::min(all.min, box->min), glm::max(all.max, box->max)};
                }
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
        save.playerMoney = 0;
        StartIn(kDayLevel, save);
        // The panel covers the stick before the walk is over.
        (void)WalkTo(Named(std::string{"Stall"} + stall + "Zone"));
        RunFor(0.5f);
        Tap(std::string{"Buy"} + stall);
        ASSERT_TRUE(ScreenShows("Not enough money!"));
        for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1680, 720}, Vec2{1024, 768}, Vec2{800, 450}}) {
            GetWorld().Use<Input>().SetScreenSize(screen);
            const Box notice = *GetWorld().Use<Ui>().ScreenBoxOf(Named("Notice"));
            SceneObject& panel = *Named(std::string{stall} + "Panel").Find("Panel");
            EXPECT_FALSE(Overlap(notice, ScreenBoxOfAll(panel))) << screen.x << "x" << screen.y;
        }
    }
}

TEST_F(LayoutTest, KeyHintsShowOnceAKeyIsUsedAndGoAfterATouch) {
    StartIn(kDayLevel);
    RunFor(0.5f);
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
    input.PressPointer(kMousePointer, spot);
    Step();
    input.ReleasePointer(kMousePointer, spot);
    Step();
    EXPECT_TRUE(hintsShown()) << "a desktop's mouse comes with its keys";
}

TEST_F(LayoutTest, LockingTheHomeSaysSoOnceAtATime) {
    StartIn(kDayLevel);
    RunFor(0.5f);
    const auto& lock = The<game::BaseLockController>();
    ASSERT_TRUE(WalkTo(lock.Object()));
    ASSERT_TRUE(lock.IsLocked());
    EXPECT_TRUE(ScreenShows("Your base is locked for 30 seconds!"));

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
}

TEST_F(LayoutTest, TheSellingStallSaysWhatItIsForToAPlayerWithNothingToSell) {
    StartIn(kDayLevel);
    RunFor(0.5f);
    ASSERT_TRUE(WalkTo(Named("StallSellZone")));
    EXPECT_TRUE(ScreenShows(game::GameManager::kNothingToSellNotice));
    EXPECT_FALSE(IsOnScreen("Sell"));
}

}  // namespace
}  // namespace test
