/*
 * Plays the scenes around the levels: the launch, the main menu with its panels, the choice of
 * weapon and character, and the way back. Taps and Escape lead from scene to scene, and the tests
 * check where they arrive, what is shown, what the save record holds and how many loads the log
 * counts. Much of it concerns objects kept from one scene to the next, which must neither double
 * nor show up where they do not belong.
 */
#include <gmock/gmock.h>

#include "engine/render/SkinnedMeshRenderer.h"
#include "game/ads/Ads_Manager.h"
#include "game/daily/DailyRewards.h"
#include "game/level/PlayerObjectsToenable.h"
#include "game/shop/ShopManagerScript.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace game::scenes;
using engine::Key;

class MenuPlayTest : public PlayTest {
protected:
    /// Taps as soon as nothing is in the way.
    void TapWhenFree(std::string_view name) {
        ASSERT_TRUE(RunUntil([&] { return Driver().CanTouch(name); })) << name;
        Tap(name);
    }

    /// Presses Escape, and lets a panel finish closing or the next scene come.
    void Escape() {
        Driver().TapKey(Key::Escape);
        RunFor(0.3f);
    }

    // Expects the daily panel to be opening already. The wait gives the Claim button time to
    // become touchable.
    void ClaimDailyReward() {
        RunFor(1.2f);
        Tap("Claim");
        Tap("CloseReward");
    }

    template <class T>
    std::size_t CountOf() const {
        // Inactive objects are counted too, or a second copy that is merely hidden would go
        // unnoticed.
        return GetWorld().FindAll<T>(engine::Search::IncludeInactive).size();
    }
};

TEST_F(MenuPlayTest, FromTheFirstLaunchIntoEachLevelAndHomeAgainTwice) {
    const std::pair<const char*, const char*> modes[] = {{"DayMode", kDayLevel},
                                                         {"FishingMode", kFishingLevel}};

    Boot();
    ASSERT_TRUE(WaitForScene(kMainMenu));
    ClaimDailyReward();
    EXPECT_EQ(Record().playerMoney, 500);

    // Two rounds through two levels make four returns to the menu, so a manager created again with
    // the menu would show up in the counts below.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [card, level] : modes) {
            Tap("Play");
            TapWhenFree(card);
            ASSERT_TRUE(WaitForScene(kWeaponSelection));
            Tap("Select");
            ASSERT_TRUE(WaitForScene(kCharacterSelection));
            RunFor(1);
            Tap("Select");
            // Select only chooses the character. The level is started by this button, and an ad
            // has to be closed before it loads.
            TapWhenFree("StartMode");
            TapWhenFree("CloseAd");
            ASSERT_TRUE(WaitForScene(level));
            EXPECT_FALSE(IsOnScreen("DailyPanel"));

            // The name is asked for while none is stored, so this is needed on the first pass and
            // skipped on later ones.
            if (Record().playerName.empty()) TapWhenFree("ConfirmName");
            TapWhenFree("Pause");
            TapWhenFree("GoHome");
            ASSERT_TRUE(WaitForScene(kMainMenu));

            Tap("Daily");
            RunFor(1);
            Tap("CloseDaily");
        }
    }

    for (const std::size_t count :
         {CountOf<game::SaveManager>(), CountOf<game::AudioManager>(), CountOf<game::Ads_Manager>(),
          CountOf<game::ShopManagerScript>(), CountOf<game::DailyRewards>()}) {
        EXPECT_EQ(count, 1);
    }
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

TEST_F(MenuPlayTest, EscapeLeadsOutOfEveryPanelAndOnlyTheExitButtonQuits) {
    StartIn(kMainMenu);
    RunFor(1.2f);
    Tap("Claim");
    Escape();
    for (const auto& [button, panel] : {std::pair{"Daily", "DailyPanel"},
                                        {"Settings", "SettingsPanel"},
                                        {"Exit", "ExitPanel"},
                                        {"Play", "ModeSelectionPanel"}}) {
        Tap(button);
        RunFor(1);
        EXPECT_TRUE(IsOnScreen(panel)) << panel;
        Escape();
        EXPECT_FALSE(IsOnScreen(panel)) << panel;
    }

    for (const char* scene : {kWeaponSelection, kCharacterSelection}) {
        GetWorld().LoadScene(scene);
        RunFor(1);
        if (GetWorld().SceneName() == kCharacterSelection) {
            // Select opens a step of its own here, so the first Escape only closes that and the
            // one after it leaves for the menu.
            Tap("Select");
            RunFor(1);
            Escape();
            EXPECT_TRUE(Driver().CanTouch("Select"));
        }
        Escape();
        EXPECT_EQ(GetWorld().SceneName(), kMainMenu);
    }

    Tap("Rate");
    EXPECT_THAT(device.openedUrls, testing::ElementsAre(testing::EndsWith("/gizmits")));
    // On the bare menu Escape brings up the question whether to leave, so the quit must not be
    // requested until its button is tapped.
    Escape();
    EXPECT_FALSE(GetWorld().IsQuitRequested());
    Tap("ExitYes");
    EXPECT_TRUE(GetWorld().IsQuitRequested());
}

TEST_F(MenuPlayTest, TheKeptDailyPanelStaysOutOfOtherScenesAndPaysTheNewestMenu) {
    StartIn(kMainMenu);
    ClaimDailyReward();
    Tap("Daily");
    // Loads the next scene directly while the panel is still open, so nothing has closed it
    // beforehand.
    GetWorld().LoadScene(kWeaponSelection);
    Step(2);
    EXPECT_FALSE(IsOnScreen("DailyPanel"));

    Tap("Back");
    ASSERT_TRUE(WaitForScene(kMainMenu));
    Tap("Daily");
    RunFor(2);
    // Today's reward is already taken. The next day is reached through an ad, and only after it
    // can a reward be claimed again.
    EXPECT_FALSE(IsOnScreen("Claim"));
    Tap("NextDay");
    ASSERT_TRUE(RunUntil([&] { return ScreenShows("Reward earned"); }));
    Tap("CloseAd");
    ClaimDailyReward();
    EXPECT_TRUE(ScreenShows("2,000"));
}

TEST_F(MenuPlayTest, TwoFingersOrTwoTapsLeaveOnce) {
    StartIn(kMainMenu);
    ClaimDailyReward();
    Tap("Play");
    RunFor(2);
    // Both fingers are down before either lifts. The one lifted first decides, so the fishing
    // level is recorded and the other finger changes nothing.
    const engine::PointerId first = Driver().Press("FishingMode"), second = Driver().Press("DayMode");
    Driver().Lift(first);
    Driver().Lift(second);
    ASSERT_TRUE(WaitForScene(kWeaponSelection));
    EXPECT_EQ(Record().modeType, kFishingLevel);

    // The first Enter already leaves the scene. The second Enter and the Escape arrive while it is
    // on its way out and must not start another load, which the 5 seconds below would give time to
    // show.
    for (const Key key : {Key::Enter, Key::Enter, Key::Escape}) Driver().TapKey(key);
    ASSERT_TRUE(WaitForScene(kCharacterSelection));
    RunFor(5);
    EXPECT_EQ(GetWorld().SceneName(), kCharacterSelection);
    EXPECT_EQ(log.Count("Loading Completed!"), 2);
}

TEST_F(MenuPlayTest, TheWeaponPreviewWearsEachCharacterInTurnAndHoldsWhatWasBought) {
    game::GameSaveData save = ReturningPlayer();
    save.playerMoney = 1000000;
    StartIn(kWeaponSelection, save);
    Tap("Next");
    Tap("Buy");
    EXPECT_TRUE(ScreenShows("Squeaky Hammer"));
    EXPECT_TRUE(Named("SpecialWeapons").Child(1)->IsActiveInHierarchy());
    EXPECT_TRUE(Driver().CanTouch("Select"));

    const auto& skins = The<game::PlayerObjectsToenable>().skinnedMeshRenderers;
    // Runs one turn past the last skin to see the row begin again: with three skins the indices
    // are 0, 1, 2 and then 0. Each change has to come within 2.6 seconds.
    for (std::size_t turn = 0; turn <= skins.size(); ++turn) {
        const engine::SceneObject& skin = skins[turn % skins.size()]->Object();
        EXPECT_TRUE(RunUntil([&] { return skin.IsActive(); }, 2.6f)) << turn;
    }
}

}  // namespace
}  // namespace test
