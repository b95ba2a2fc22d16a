#include <gmock/gmock.h>

#include <filesystem>

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "game/ads/Consent.h"
#include "game/ads/InterstitialAdsScheduler.h"
#include "game/level/GameManager.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace game::scenes;

class AdsPlayTest : public PlayTest {
protected:
    /// Lets an offer fall due at once instead of minutes from now.
    void HurryOffer() {
        auto& scheduler = The<game::InterstitialAdsScheduler>();
        scheduler.firstDelay = 0.1f;
        scheduler.SetEnabled(false);
        scheduler.SetEnabled(true);
        RunFor(0.5f);
    }

    /// Declines offers until the one called `name` comes.
    testing::AssertionResult Reach(const std::string& name) {
        for (int tries = 0; tries < 20; ++tries) {
            HurryOffer();
            if (IsOnScreen(name)) return testing::AssertionSuccess();
            Driver().TapKey(engine::Key::Escape);
        }
        return testing::AssertionFailure() << name << " never opened";
    }

    /// Expects the ad to be on screen, clear of every control that can be touched.
    void ExpectCoversNoControl(const std::string& adName) {
        auto& ui = GetWorld().Use<engine::Ui>();
        for (const engine::Vec2 screen : {engine::Vec2{1024, 768}, {1680, 720}, {1280, 720}}) {
            GetWorld().Use<engine::Input>().SetScreenSize(screen);
            engine::SceneObject* ad = Driver().FindOnScreen(adName);
            ASSERT_TRUE(ad) << adName << " in " << GetWorld().SceneName();
            const engine::Box adBox = *ui.ScreenBoxOf(*ad);
            ad->SetActive(false);
            for (const engine::Control* control : ui.ReachableControls()) {
                // The areas that take drags have no look of their own, and span whole parts of the screen.
                if (!control->Object().Get<engine::Image>()) continue;
                const engine::Box box = *ui.ScreenBoxOf(control->Object());
                const engine::Vec2 shared = glm::min(box.max, adBox.max) - glm::max(box.min, adBox.min);
                EXPECT_FALSE(shared.x > 0 && shared.y > 0) << control->Object().name << " at " << screen.x;
            }
            ad->SetActive(true);
        }
    }
};

TEST_F(AdsPlayTest, TheSplashTakesTheAnswerAndLeadsOnAfterEightSecondsWhateverWasPressed) {
    Boot();
    RunFor(1);
    EXPECT_TRUE(ScreenShows("Version 1.2.3"));
    for (const char* button : {"ConsentOk", "ConsentMore", "ConsentWithdraw", "Privacy"}) Tap(button);
    EXPECT_THAT(device.openedUrls, testing::ElementsAre(testing::EndsWith("/privacy")));

    ASSERT_TRUE(RunUntil([&] { return GetWorld().SceneName() == kStart; }));
    EXPECT_NEAR(GetWorld().GetTime().now, 8, 0.05);

    Boot();
    Step();
    EXPECT_FALSE(game::HasAdConsent(GetWorld()));
    Tap("ConsentMore");
    Tap("ConsentAllow");
    EXPECT_TRUE(game::HasAdConsent(GetWorld()));
}

TEST_F(AdsPlayTest, TheCoinOfferPaysForAWholeVideoOnlyEvenWithNoNetworkAtAll) {
    device.reachability = engine::Reachability::None;
    StartIn(kDayLevel);
    ASSERT_TRUE(Reach("CoinOffer"));
    const std::int64_t before = Record().playerMoney;

    Tap("WatchCoinOffer");
    RunFor(3);
    Tap("CloseAd");
    RunFor(3);
    EXPECT_EQ(Record().playerMoney, before);
    EXPECT_TRUE(The<game::GameManager>().PauseGame);

    Tap("WatchCoinOffer");
    RunFor(5.2f);
    Tap("CloseAd");
    EXPECT_EQ(Record().playerMoney, before + 60000);
    EXPECT_FALSE(IsOnScreen("CoinOffer") || The<game::GameManager>().PauseGame || GetWorld().IsPaused());
    EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() + "/reports.jsonl"));
}

TEST_F(AdsPlayTest, TheBreakOfferShowsOneAdAndNoOfferLandsOnAnOpenPanel) {
    StartIn(kFishingLevel);
    ASSERT_TRUE(Reach("BreakOffer"));
    Tap("WatchBreakOffer");
    Step(2);
    Tap("CloseAd");
    Step(5);
    EXPECT_FALSE(IsOnScreen("BreakOffer") || The<game::GameManager>().PauseGame || GetWorld().IsPaused());

    The<game::GameManager>().Restart();
    HurryOffer();
    EXPECT_FALSE(IsOnScreen("BreakOffer") || IsOnScreen("CoinOffer"));
}

TEST_F(AdsPlayTest, TheShippedAdsCoverNoControl) {
    for (const char* scene : {kMainMenu, kWeaponSelection, kCharacterSelection, kFishingLevel, kDayLevel}) {
        StartIn(scene);
        RunFor(1);
        ExpectCoversNoControl("BannerAd");
    }
    Driver().TapKey(engine::Key::Escape);
    ExpectCoversNoControl("RectangleAd");
    Driver().TapKey(engine::Key::Escape);
    EXPECT_FALSE(IsOnScreen("RectangleAd"));

    Driver().TapKey(engine::Key::Escape);
    Tap("GoHome");
    EXPECT_FALSE(IsOnScreen("RectangleAd")) << "over the loading screen";
}

}  // namespace
}  // namespace test
