/*
 * Runs the loading panel through game time and checks its bar, its texts and what it does when
 * full: load the recorded scene or hide itself. Activating the panel's object starts a run, and
 * the tests then advance the world and read the widgets.
 */
#include <gmock/gmock.h>

#include "content/ui/LoadingPanel.h"

#include "engine/ui/Image.h"
#include "game/level/LoadingScreen.h"
#include "support/GameTest.h"

namespace content {
namespace {

class LoadingPanelTest : public test::GameTest {};

TEST_F(LoadingPanelTest, FillsInGameTimeAndThenLoadsTheRecordsScene) {
    world.RegisterScene("Next", [](SceneObject&) {});
    Record().scenename = "Next";
    game::LoadingScreen& screen = AddLoadingPanel(world.SceneRoot());
    screen.Object().SetActive(true);
    RunFor(1.5f);
    world.SetTimeScale(0);
    // Half the bar was filled in 1.5 seconds, and five more with time stopped must add nothing.
    RunFor(5);
    EXPECT_NEAR(screen.fillBar->fillAmount, 0.5f, 0.01f);
    EXPECT_EQ(Shown(screen.percentText), "50%");
    EXPECT_EQ(Shown(screen.loadingText), "Loading..");

    world.SetTimeScale(1);
    // This makes 3.2 seconds of game time: the bar is full, but the scene may change only a little
    // later.
    RunFor(1.7f);
    ASSERT_NE(world.SceneName(), "Next");
    EXPECT_EQ(Shown(screen.percentText), "100%");
    RunFor(0.3f);
    EXPECT_EQ(world.SceneName(), "Next");
}

TEST_F(LoadingPanelTest, ThePercentageRoundsHalvesToTheEvenNeighbour) {
    game::LoadingScreen& cover = AddLoadingPanel(world.SceneRoot(), AfterLoading::Hide);
    cover.fakeLoadTime = 1;
    cover.Object().SetActive(true);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 8; ++frame) {
        world.Step(0.125f);  // An eighth of the way in each frame, exactly.
        shown.push_back(Shown(cover.percentText));
    }
    // 12.5 goes down to 12 and 37.5 up to 38, each to the even side.
    EXPECT_THAT(shown, testing::ElementsAre("12%", "25%", "38%", "50%", "62%", "75%", "88%", "100%"));
}

TEST_F(LoadingPanelTest, ACoverRunsAndHidesEachTimeItIsShown) {
    game::LoadingScreen& cover = AddLoadingPanel(world.SceneRoot(), AfterLoading::Hide);
    // The second showing must again be at a tenth after 0.3 seconds, which fails if progress is
    // kept from the first.
    for (int showing = 0; showing < 2; ++showing) {
        cover.Object().SetActive(true);
        RunFor(0.3f);
        EXPECT_NEAR(cover.fillBar->fillAmount, 0.1f, 0.01f);
        RunFor(3.2f);
        EXPECT_FALSE(cover.Object().IsActive());
    }
}

}  // namespace
}  // namespace content
