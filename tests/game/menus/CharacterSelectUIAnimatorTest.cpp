/*
 * Checks the character screen's animation: the intro from hidden to resting poses, the loops that
 * follow and the button punches on top of them. Waking the objects sets the opening poses, so the
 * fixture assigns the references first.
 */
#include "game/menus/CharacterSelectUIAnimator.h"

#include "engine/ui/CanvasGroup.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using test::Near;

class CharacterSelectUIAnimatorTest : public test::WorldTest {
protected:
    CharacterSelectUIAnimatorTest() {
        animator.panelRoot = NewObject();
        animator.panelCanvasGroup = animator.panelRoot->Add<engine::CanvasGroup>();
        animator.selectButton = NewObject();
        animator.priceBar = NewObject("Price", {0, 30, 0});
        animator.leftArrow = NewObject("Left", {-100, 0, 0});
        animator.rightArrow = NewObject("Right", {100, 0, 0});
        animator.freeCoinsButton = NewObject();
        world.WakeNewObjects();
    }

    CharacterSelectUIAnimator& animator = NewObject().Add<CharacterSelectUIAnimator>();
};

TEST_F(CharacterSelectUIAnimatorTest, TheIntroBringsEverythingHomeAndTheLoopsRunUntilItIsDisabled) {
    // Waking has already hidden the panel and lowered the price bar by 120, from 30 to -90, before
    // any frame.
    EXPECT_EQ(animator.panelCanvasGroup->alpha, 0);
    EXPECT_TRUE(Near(animator.panelRoot->LocalScale(), engine::kZero));
    EXPECT_TRUE(Near(animator.priceBar->LocalPosition(), {0, -90, 0}));

    RunFor(0.86f + 1.1f);
    EXPECT_EQ(animator.panelCanvasGroup->alpha, 1);
    EXPECT_TRUE(Near(animator.panelRoot->LocalScale(), engine::kOne));
    EXPECT_TRUE(Near(animator.priceBar->LocalPosition(), {0, 30, 0}));
    // The arrow rests at 100 and is now 6 further out in its loop.
    EXPECT_TRUE(Near(animator.rightArrow->LocalPosition(), {106, 0, 0}, 0.05f));

    animator.SetEnabled(false);
    RunFor(0.5f);
    // Half a second after disabling, the left arrow still stands at its outer point, so the loop
    // has stopped.
    EXPECT_TRUE(Near(animator.leftArrow->LocalPosition(), {-106, 0, 0}, 0.05f));
}

TEST_F(CharacterSelectUIAnimatorTest, NoRunOfTapsLeavesAButtonLarger) {
    // A punch that took the current scale as its base would keep the pulse's share each time: ten
    // taps at 1.04 would reach about 1.48.
    for (int tap = 0; tap < 10; ++tap) {
        RunFor(2);  // Close to the top of the free-coins button's pulse.
        animator.OnArrowLeftClick();
        RunFor(0.14f);  // The left punch will end, and restart the loops, in the middle of the right one.
        animator.OnArrowRightClick();
    }
    RunFor(0.14f);
    EXPECT_NEAR(animator.freeCoinsButton->LocalScale().x, 1, 0.005f);
    EXPECT_NEAR(animator.rightArrow->LocalScale().x, 1, 0.005f);

    RunFor(2);
    EXPECT_NEAR(animator.freeCoinsButton->LocalScale().x, 1.04f, 0.005f);
}

}  // namespace
}  // namespace game
