/*
 * Opens the main menu on a prepared record and checks the balance, the review mark, the mode
 * choice with its interstitial and the coming-soon countdown. AddMenu also runs the step in which
 * the menu starts, so record values have to be set before it is called.
 */
#include "game/menus/FakeRandomTimer.h"
#include "game/menus/MainMenuScript.h"
#include "game/menus/MenuTest.h"

namespace game {
namespace {

class MainMenuTest : public test::MenuTest {
protected:
    MainMenuScript& AddMenu() {
        auto& menu = NewObject("Menu").Add<MainMenuScript>();
        menu.Usercoins = NewLabel();
        menu.MainMenuPanel = NewHidden("Main");
        menu.LaodingPanel = NewHidden("Loading");
        Step();
        return menu;
    }
};

TEST_F(MainMenuTest, ShowsTheBalanceAndStoresEachCredit) {
    Record().playerMoney = 1234567;
    MainMenuScript& menu = AddMenu();
    EXPECT_EQ(Shown(menu.Usercoins), "1,234,567");
    EXPECT_TRUE(sounds.Has("BgMusic"));

    menu.Updatecash(433);
    // The log gives the balance before the credit; 1,234,567 + 433 makes 1,235,000.
    EXPECT_TRUE(log.Has("Updating Cash: 1234567"));
    EXPECT_EQ(Stored().playerMoney, 1235000);
    EXPECT_EQ(Shown(menu.Usercoins), "1,235,000");

    menu.ActiveMainMenuPanel(true);
    // Passing false must not hide the panel again.
    menu.ActiveMainMenuPanel(false);
    EXPECT_TRUE(menu.MainMenuPanel->IsActive());
}

TEST_F(MainMenuTest, MarksTheReviewFromTheSecondLaunchOn) {
    AddMenu();
    EXPECT_FALSE(Stored().reviewRequested);

    Record().appLaunchCount = 2;
    // The first menu still exists, and Instance has to move on to the later one.
    MainMenuScript& newest = AddMenu();
    EXPECT_TRUE(Stored().reviewRequested);
    EXPECT_EQ(MainMenuScript::Instance, &newest);
}

TEST_F(MainMenuTest, AModeIsStoredAndLeadsToTheWeaponsPastTheInterstitialThatTheSwitchesName) {
    Start({"AdInter", "SecondNetIntertital", "ModeSelectionSecondNet"});
    MainMenuScript& menu = AddMenu();
    second.Deliver("inter");
    const auto choose = [&] { menu.ModeButtoclicked("Any mode"); };

    // InterOnModeSelection is not on yet, so no ad is asked for, but the choice is stored and
    // loading begins all the same.
    EXPECT_EQ(InterstitialOf(choose), "");
    EXPECT_EQ(Stored().modeType, "Any mode");
    EXPECT_EQ(Stored().scenename, "Weapon Selection");
    EXPECT_TRUE(menu.LaodingPanel->IsActive());

    remote.InterOnModeSelection = true;
    EXPECT_EQ(InterstitialOf(choose), "second");
    // Once interstitials are allowed here, this switch decides between the two networks.
    remote.ModeSelectionSecondNet = false;
    EXPECT_EQ(InterstitialOf(choose), "mediation");
}

TEST_F(MainMenuTest, TheComingSoonCountdownRunsFromItsDrawDownToTheMinimum) {
    // A draw of 0 gives the longest time, 23:45:00 or 85,500 s, and 1 the shortest, 05:40:00 or
    // 20,400 s; 0.5 gives the middle, 52,950 s or 14:42:30. At speed 7000, ten seconds would take
    // off 70,000 s, so the minimum stops the count.
    const struct {
        float draw, speed;
        const char *first, *afterTenSeconds;
    } cases[] = {{0, 1, "23:45:00", "23:44:50"},
                 {0.5f, 2, "14:42:30", "14:42:10"},
                 {0.5f, 7000, "14:42:30", "05:40:00"},
                 {1, 1, "05:40:00", "05:40:00"}};
    for (const auto& [draw, speed, first, afterTenSeconds] : cases) {
        auto& timer = NewObject().Add<FakeRandomTimer>();
        timer.timerText = NewLabel();
        timer.timerSpeed = speed;
        random.next = {draw};
        Step();
        EXPECT_EQ(Shown(timer.timerText), std::string{first} + "\nCOMING SOON...");
        // The time drops once per whole second: ten drops of 2 give 14:42:10, where a continuous
        // count would already show 14:42:09.
        RunFor(10.5f);
        EXPECT_THAT(Shown(timer.timerText), testing::StartsWith(afterTenSeconds));
    }
}

}  // namespace
}  // namespace game
