/*
 * Checks how the ad manager comes up: the config service's core first, then the fetch, then both
 * networks, and only after that the first loads. The fakes do nothing by themselves, so the tests
 * raise the events that move the start along and compare the recorded calls in order. Switches,
 * memory and connection are set before the networks report, because the first loads depend on
 * them. Later tests cover a second manager in the same world and the reporting of paid
 * impressions.
 */
#include "game/ads/AdsConsentFirstController.h"
#include "game/ads/AdsTest.h"
#include "game/ads/Consent.h"

namespace test {
namespace {

using game::Ads_Manager;
using AdStartUpTest = AdsTest;

TEST_F(AdStartUpTest, NothingStartsBeforeTheFetchAndAFailedCoreStillFetches) {
    // Only AdInter holds a JSON boolean. The number 1 and the text "true" are not converted, so
    // AdBanner and AdMrec are false once the fetch completes.
    config.values = *services::ConfigValues::Parse(R"({"AdInter": true, "AdBanner": 1, "AdMrec": "true"})");
    Step(3);
    EXPECT_EQ(Record().scenename, "MainMenu");
    EXPECT_FALSE(device.screenMaySleep);
    EXPECT_EQ(config.fetches, 0);

    // Until here the core's future is pending, which holds the fetch count at 0. Its failure is
    // logged as one problem, and the fetch goes out all the same.
    config.core.set_exception(std::make_exception_ptr(std::runtime_error("no core")));
    Step(3);
    EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr("no core")));
    EXPECT_EQ(config.fetches, 1);
    EXPECT_FALSE(mediation.started || second.started || remote.AdInter);
    EXPECT_EQ(remote.GameplayAdsDealy, 80);

    config.fetchCompleted.Raise({services::FetchResponse::Origin::Cached});
    EXPECT_TRUE(log.Has("Using cached configuration values."));
    EXPECT_TRUE(log.Has("Fetched value for 'someKey': defaultValue"));
    EXPECT_TRUE(mediation.started && second.started && remote.AdInter);
    EXPECT_FALSE(remote.AdBanner || remote.AdMrec) << "a key of the wrong type takes its default";
    // The 80 stood only until the fetch completed: the values have no such key, and it then reads
    // as 0.
    EXPECT_EQ(remote.GameplayAdsDealy, 0);
}

TEST_F(AdStartUpTest, TheFetchedTextIsLoggedOnOneLineOfSensibleLength) {
    config.values.entries["someKey"] = "fine\nERROR: forged" + std::string(64 * 1024, '!');
    Start();
    const auto fetched = std::ranges::find_if(
        log.lines, [](const std::string& line) { return line.starts_with("Fetched value for 'someKey': "); });
    ASSERT_NE(fetched, log.lines.end());
    EXPECT_THAT(*fetched, testing::StartsWith("Fetched value for 'someKey': fine\\nERROR: forged!!!"));
    // The text before the filler has 4 + 1 + 13 = 18 characters, and 18 + 65536 is 65554, so the
    // size given is that of the raw value, before escaping and cutting.
    EXPECT_THAT(*fetched, testing::EndsWith("(65554 bytes in all)"));
    EXPECT_LT(fetched->size(), 300u);
}

TEST_F(AdStartUpTest, MediationSlotsLoadInOrder) {
    ads.isDoubleBannerBanner = true;
    ads._BannerPosition = services::AdPosition::BottomRight;
    Start({"AdBanner", "AdBanner2", "AdMrec", "AdInter", "AdAppopen"});
    // No switch asks for the video, yet it loads, last of all. The second banner is adaptive and
    // sits at 1, although the first one is placed at 8.
    EXPECT_EQ(mediation.calls.Take(),
              (Calls{"create banner at 8", "adaptive_banner=false", "width 300", "create banner2 at 1",
                     "adaptive_banner=true", "background black", "load open", "create mrec at 6",
                     "load inter", "load video"}));
    EXPECT_EQ(second.calls.Take(), Calls{});
}

TEST_F(AdStartUpTest, TheSecondNetworkTakesOverBannerAndAppOpenAds) {
    // One megabyte above the 1024 at which the second network is still blocked.
    device.memoryMegabytes = 1025;
    ads._SecondNetBannerSize = game::BannerSize::LeaderBoard;
    ads._SecondNetBannerPos = game::BannerPos::Bottom;
    Start({"SecondNetBanner", "SecondNetAppOpen", "SecondNetIntertital", "AdBanner", "AdAppopen",
           "AdAppopen2"});
    // AdBanner and AdAppopen are on as well, but mediation gets neither slot while the second
    // network's switches claim them.
    EXPECT_EQ(mediation.calls.Take(), Calls{"load video"});
    EXPECT_EQ(second.calls.Take(), (Calls{"create shape 1 at 1", "load banner", "hide banner", "load open",
                                          "load open", "load inter"}));
}

TEST_F(AdStartUpTest, LittleMemoryBlocksTheSecondNetworkOnly) {
    device.memoryMegabytes = 1024;
    Start({"SecondNetBanner", "SecondNetAppOpen", "SecondNetIntertital", "AdBanner", "AdAppopen", "AdInter"});
    ads.ShowSecondNetInterstitial();
    ads.ShowSecondNetSmallBanner();
    ads.ShowSecondNetAppOpenAd();
    EXPECT_EQ(second.calls.Take(), Calls{});
    // The blocked banner and app-open ads do not fall back to mediation, although AdBanner and
    // AdAppopen are on.
    EXPECT_EQ(mediation.calls.Take(), (Calls{"load inter", "load video"}));
}

TEST_F(AdStartUpTest, OnlyItsOwnReadyAdapterWakesTheSecondNetwork) {
    Step();
    ads.InitializeMediation();
    // The second network counts as up only when its own adapter is ready. Here that one is not,
    // and a ready partner does not make up for it.
    second.started({{"SecondNetAds", "Own", false}, {"Partner", "Other", true}});
    EXPECT_FALSE(ads.isSecondNetInitialized);
    EXPECT_TRUE(log.Has("Ads >> Adapter: Own not ready.Name=SecondNetAds"));
    EXPECT_TRUE(log.Has("Ads >> Adapter: Partner is initialized."));
}

TEST_F(AdStartUpTest, AnOfflineStartLoadsNothingButLaterVideosStillPay) {
    SetOnline(false);
    Start({"AdBanner", "AdMrec", "AdInter", "AdAppopen", "SecondNetIntertital"});
    EXPECT_EQ(mediation.calls.Take(), Calls{});
    EXPECT_EQ(second.calls.Take(), Calls{});

    SetOnline(true);
    // A load never marks a unit ready in the fake, so the test has to do it.
    mediation.ready = {"video"};
    ads.ShowRewardedVideo(CountReward());
    EventsOf(Rewarded).rewardEarned.Raise();
    EventsOf(Rewarded).hidden.Raise();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(mediation.calls.Take(), (Calls{"show video", "load video"}));
}

TEST_F(AdStartUpTest, ConsentIsReportedUntilItIsWithdrawn) {
    auto& splash = NewObject().Add<game::AdsConsentFirstController>();
    Step();
    const auto reported = [&] {
        ads.InitializeMediation();
        return mediation.consent.value();
    };
    EXPECT_TRUE(reported());
    splash.On_withdraw();
    // The default of -1 would mean that nothing was stored, so a 0 proves that the refusal was
    // written.
    EXPECT_EQ(storage.Preferences().GetInt("ConsentAd", -1), 0);
    EXPECT_FALSE(reported());
    splash.Okbutton();
    EXPECT_TRUE(reported());
}

TEST_F(AdStartUpTest, ALaterCopyGoesAndOnlyTheFirstResetsTheRun) {
    Start({"SecondNetBanner", "AdBanner", "AdAppopen"});
    second.banner->loaded.Raise();
    EventsOf(AppOpen).loaded.Raise();

    // The Ref goes empty once the duplicate is destroyed, so it can be checked after the step
    // without touching a dead object.
    const engine::Ref<Ads_Manager> copy = NewObject().Add<Ads_Manager>();
    Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(Ads_Manager::instance, &ads);
    EXPECT_FALSE(Ads_Manager::isSmallBannerLoaded);
    EXPECT_TRUE(second.banner);
    EXPECT_FALSE(Ads_Manager::firstOpen);

    // Quitting ends the first manager, and with it go the banner view and the false in firstOpen.
    // The end of the copy changed neither.
    world.Quit();
    EXPECT_FALSE(second.banner);
    EXPECT_TRUE(Ads_Manager::firstOpen);
}

TEST_F(AdStartUpTest, EveryMediationImpressionIsReportedOnceToBothServices) {
    ads.isDoubleBannerBanner = true;
    Start();
    for (const auto format : {Banner, MediumRectangle, Interstitial, Rewarded, AppOpen}) {
        // Cleared for each format, so that ElementsAre proves exactly one report to each service.
        reports = {};
        EventsOf(format).revenuePaid.Raise("ignored", {0.25, "net", "unit", "kind"});
        const std::vector<services::Analytics::Parameter> expected{
            {"ad_platform", "Mediation"}, {"ad_source", "net"}, {"ad_unit_name", "unit"},
            {"ad_format", "kind"},        {"value", 0.25},      {"currency", "USD"}};
        EXPECT_THAT(reports.events, testing::ElementsAre(testing::Pair("ad_impression", expected)));
        const services::Attribution::AdRevenue revenue{
            "net", "mediation", 0.25, "USD", {{"ad_unit", "unit"}, {"ad_type", "kind"}}};
        EXPECT_THAT(reports.revenues, testing::ElementsAre(revenue));
    }
}

}  // namespace
}  // namespace test
