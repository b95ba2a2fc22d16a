/*
 * Loads, shows and closes the house ads in a bare world and compares the events they raise, in
 * order, with an expected list. ListenTo and Note add a word to `news` for each event, and
 * TakeNews empties it, so a comparison covers only what came since the last one. Both networks
 * share one stage, which is why an ad of one has to wait for an ad of the other. Loading ends in a
 * later step, so a test steps between asking for an ad and using it.
 */
#include <gmock/gmock.h>

#include "engine/ui/Ui.h"
#include "services/ads/house/HouseMediationNetwork.h"
#include "services/ads/house/HouseSecondNetwork.h"
#include "support/InputDriver.h"
#include "support/WorldTest.h"

namespace test {
namespace {

using services::AdFormat;
using News = std::vector<std::string>;

class HouseAdsTest : public WorldTest {
protected:
    HouseAdsTest() {
        mediation.Start("key", {});
        Step();
    }

    void Note(engine::Event<>& event, std::string name) {
        // The name is captured by value, since the listener outlives this call.
        event.Add(stage, [this, name] { news.push_back(name); });
    }

    void ListenTo(AdFormat format) {
        auto& events = mediation.EventsOf(format);
        Note(events.loaded, "loaded");
        Note(events.clicked, "clicked");
        Note(events.rewardEarned, "reward");
        // The game must still be paused when it hears that the ad is gone. If it were already
        // running, the news would read "hidden too late".
        events.hidden.Add(stage, [this] { news.push_back(world.IsPaused() ? "hidden" : "hidden too late"); });
        events.displayFailed.Add(stage, [this](services::AdError) { news.push_back("failed"); });
        events.revenuePaid.Add(stage, [this](const std::string&, const services::Impression& impression) {
            news.push_back(fmt::format("{} paid {}", impression.format, impression.revenue));
        });
    }

    void Play(AdFormat format) {
        mediation.Load(format, "unit");
        Step();
        mediation.Show(format, "unit");
        Step();
    }

    News TakeNews() { return std::exchange(news, {}); }
    // The name has to be on the screen, as neither lookup is checked before it is dereferenced.
    engine::Box BoxOf(std::string_view name) {
        return *world.Use<engine::Ui>().ScreenBoxOf(*driver.FindOnScreen(name));
    }

    // Declared before the networks, which are built with it and so must be destroyed before it.
    services::HouseAdStage& stage = world.Use<services::HouseAdStage>();
    services::HouseMediationNetwork mediation{stage};
    services::HouseSecondNetwork second{stage};
    InputDriver driver{world};
    News news;
};

TEST_F(HouseAdsTest, AnInterstitialLoadsLaterPausesTheGameAndIsGoodForOneShowing) {
    ListenTo(AdFormat::Interstitial);
    mediation.Load(AdFormat::Interstitial, "unit");
    EXPECT_FALSE(mediation.IsReady("unit"));
    Step();
    mediation.Show(AdFormat::Interstitial, "unit");
    // One load is good for one showing, so the second call fails. Its "failed" comes before "paid"
    // because the first showing is reported only after both calls.
    mediation.Show(AdFormat::Interstitial, "unit");
    // An interstitial does not close by itself: after ten seconds it still holds the screen.
    RunFor(10);
    EXPECT_TRUE(world.IsPaused() && !world.HasFocus());

    driver.Tap("AdPicture");
    driver.Tap("CloseAd");
    EXPECT_TRUE(world.HasFocus());
    EXPECT_FALSE(driver.FindOnScreen("CloseAd"));
    EXPECT_EQ(TakeNews(), (News{"loaded", "failed", "interstitial paid 0", "clicked", "hidden"}));
}

TEST_F(HouseAdsTest, AVideoPaysOnceAndOnlyAfterFiveSecondsInSight) {
    ListenTo(AdFormat::Rewarded);
    Play(AdFormat::Rewarded);
    // 4.5 seconds in sight are too few, and the ten in the background must not be added to them.
    RunFor(4.5f);
    world.SetInBackground(true);
    RunFor(10);
    world.SetInBackground(false);
    driver.TapKey(engine::Key::Escape);
    // Had Escape not closed the video, these two seconds would bring it to 6.5 and earn the
    // reward.
    RunFor(2);
    EXPECT_EQ(TakeNews(), (News{"loaded", "rewarded paid 0", "hidden"}));

    // The video keeps its own time, so it pays even while the game's time stands still.
    world.SetTimeScale(0);
    Play(AdFormat::Rewarded);
    RunFor(12);
    driver.Tap("CloseAd");
    EXPECT_EQ(TakeNews(), (News{"loaded", "rewarded paid 0", "reward", "hidden"}));
}

TEST_F(HouseAdsTest, AdsTakeTurnsAndOneThatIsDestroyedGivesTheScreenBack) {
    std::unique_ptr<services::FullScreenAd> ad;
    // The first step inside Play also finishes this load, so `ad` is set before it is used below.
    second.Load(AdFormat::AppOpen, "unit", {}, {stage, [&](auto& result) { ad = std::move(result.ad); }});
    Play(AdFormat::Interstitial);
    Note(ad->opened, "opened");
    ad->Show();
    Step(5);
    // The ad is waiting for the interstitial to close: it cannot be shown a second time, and it
    // has not opened yet.
    EXPECT_FALSE(ad->CanShow());
    EXPECT_EQ(TakeNews(), News{});

    driver.Tap("CloseAd");
    EXPECT_EQ(TakeNews(), News{"opened"});
    // The pause passes from one ad to the next without a gap.
    EXPECT_TRUE(world.IsPaused());
    // Destroying an ad that is open has to end the pause too, though nobody closed it.
    ad.reset();
    Step();
    EXPECT_FALSE(world.IsPaused() || driver.FindOnScreen("CloseAd"));
}

TEST_F(HouseAdsTest, AViewSitsAtItsPositionWhileItIsShown) {
    const engine::Vec2 screen = world.Use<engine::Input>().ScreenSize();
    ListenTo(AdFormat::Banner);
    mediation.CreateView(AdFormat::Banner, "unit", services::AdPosition::TopCentre);
    Step(2);
    // A view that is loaded stays hidden until it is asked for.
    EXPECT_FALSE(driver.FindOnScreen("BannerAd"));

    mediation.ShowView("unit");
    Step();  // A tap lands on what the player has been shown.
    driver.Tap("BannerAd");
    EXPECT_EQ(TakeNews(), (News{"loaded", "banner paid 0", "clicked"}));
    EXPECT_EQ(BoxOf("BannerAd").Centre().x, screen.x / 2);
    // Screen heights count upwards, so the top edge of the banner lies near the screen's height
    // and, further down, the bottom left corner near zero.
    EXPECT_NEAR(BoxOf("BannerAd").max.y, screen.y, 10);

    mediation.MoveView("unit", services::AdPosition::BottomLeft);
    EXPECT_LT(glm::length(BoxOf("BannerAd").min), 10);
    mediation.SetViewOption("unit", "adaptive_banner", "true");
    // An adaptive banner takes the whole width of the screen.
    EXPECT_EQ(BoxOf("BannerAd").Size().x, screen.x);

    mediation.HideView("unit");
    EXPECT_FALSE(driver.FindOnScreen("BannerAd"));
}

TEST_F(HouseAdsTest, TheSecondNetworksBannerShowsOnceLoadedAndGoesWithItsObject) {
    auto banner =
        second.CreateBanner("unit", services::BannerShape::Leaderboard, services::BannerEdge::Bottom);
    Note(banner->loaded, "loaded");
    Note(banner->impressionRecorded, "seen");
    Note(banner->clicked, "clicked");
    Note(banner->opened, "opened");
    Note(banner->closed, "closed");
    // This banner needs no call to show it: it appears in the step that finishes the load.
    banner->Load({});
    EXPECT_FALSE(driver.FindOnScreen("BannerAd"));
    Step();
    EXPECT_EQ(BoxOf("BannerAd").Size(), engine::Vec2(728, 90));
    EXPECT_LT(BoxOf("BannerAd").min.y, 10);
    driver.Tap("BannerAd");
    EXPECT_EQ(TakeNews(), (News{"loaded", "seen", "clicked", "opened", "closed"}));

    // The banner lives as long as its object, so releasing that is how it is taken down.
    banner.reset();
    Step();
    EXPECT_FALSE(driver.FindOnScreen("BannerAd"));
}

}  // namespace
}  // namespace test
