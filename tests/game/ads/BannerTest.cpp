/*
 * Checks when banners and the medium rectangle are shown, hidden and moved on both networks. Loads
 * succeed or fail by raised events, and the holder components ask for a banner whenever they are
 * enabled, so the tests switch them off and on to ask again. Taking the calls empties the list,
 * which makes an empty result mean that nothing has happened since the last look.
 */
#include "game/ads/AdsTest.h"
#include "game/ads/BannerAdz.h"
#include "game/ads/ShowMediumRectangle.h"

namespace test {
namespace {

using BannerTest = AdsTest;
constexpr auto kNoInventory = services::AdError::NoInventory;

TEST_F(BannerTest, ABannerShowsOnlyWhenLoadedOnlineAndSwitchedOn) {
    StartQuietly({"AdBanner"});
    auto& holder = NewObject().Add<game::BannerAdz>();
    Step();
    EventsOf(Banner).loaded.Raise();
    // The holder asks on being enabled, so it has to be disabled first for a second request.
    const auto ask = [&] {
        holder.SetEnabled(false);
        holder.SetEnabled(true);
    };

    SetOnline(false);
    ads.ShowSmallBanner();
    SetOnline(true);
    remote.AdBanner = false;
    ask();
    EXPECT_EQ(mediation.calls.Take(), Calls{});

    remote.AdBanner = true;
    ask();
    ads.ResetBannerPos(7);
    ads.ResetBannerPos(9);
    // The first show comes from the holder. Position 7 hides, moves and shows the banner again,
    // while 9 leaves no call at all.
    EXPECT_EQ(mediation.calls.Take(),
              (Calls{"show banner", "hide banner", "move banner to 7", "show banner"}));
}

TEST_F(BannerTest, AnAdaptiveBannerStaysAtTheTopCentre) {
    ads._BannerPosition = services::AdPosition::BottomLeft;
    Start({"AdBanner", "AdBannerAdaptive"});
    ads.ResetBannerPos(7);
    // Created at 1 in spite of the BottomLeft setting, and the request for 7 adds no move.
    EXPECT_EQ(mediation.calls.Take(),
              (Calls{"create banner at 1", "adaptive_banner=true", "background black", "load video"}));
}

TEST_F(BannerTest, BothBannersFollowTheEventsOfEither) {
    ads.isShowBanner = ads.isDoubleBannerBanner = true;
    StartQuietly({"AdBanner", "AdBanner2"});
    EventsOf(Banner).loaded.Raise();
    EXPECT_EQ(mediation.calls.Take(), (Calls{"show banner", "show banner2"}));

    EventsOf(Banner).loadFailed.Raise(kNoInventory);
    // One event gives two lines, because both banners listen to the same one. It also marks both
    // as not loaded, so the requests below do nothing.
    EXPECT_EQ(log.Count("Banner ad failed to load with error code: NoInventory"), 2);
    ads.ShowSmallBanner();
    ads.ShowSmallBanner2();
    ads.ResetBanner2Pos(0);
    EXPECT_EQ(mediation.calls.Take(), Calls{});

    EventsOf(Banner).clicked.Raise();
    EXPECT_TRUE(game::Ads_Manager::OppenApp_Not_Shown);
}

TEST_F(BannerTest, TheRectangleShowsWhileItsHolderIsEnabledAndNeverByItself) {
    ads.isShowBanner = true;
    StartQuietly({"AdMrec"});
    ads.ShowMediumBanner();
    EventsOf(MediumRectangle).loaded.Raise();
    EXPECT_EQ(mediation.calls.Take(), Calls{});

    auto& holder = NewObject().Add<game::ShowMediumRectangle>();
    Step();
    EXPECT_EQ(mediation.calls.Take(), (Calls{"hide mrec", "move mrec to 6", "show mrec"}));
    SetOnline(false);
    holder.SetEnabled(false);
    holder.SetEnabled(true);
    // The hide comes from disabling the holder. Enabling it offline adds neither a move nor a
    // show.
    EXPECT_EQ(mediation.calls.Take(), Calls{"hide mrec"});
}

TEST_F(BannerTest, TheSecondNetworksBannerIsMadeOnRequestMovesAndIsNotRetried) {
    ads.isShowBanner = true;
    ads._SecondNetBannerPos = game::BannerPos{6};
    StartQuietly({"AdBanner"});
    ads.ShowSecondNetSmallBanner();
    EXPECT_EQ(second.calls.Take(), (Calls{"create shape 0 at 0", "load banner"}));

    second.banner->loadFailed.Raise("empty");
    EXPECT_EQ(game::Ads_Manager::smallBannerStatus, game::AdLoadingStatus::NoInventory);
    // Pairs of the requested position and the edge expected for it. The numbering differs, as 1
    // goes to 2, 2 to 3 and 3 to 1, and the out-of-range 7 and -1 both end at 5.
    const std::pair<int, int> kEdgeOfPosition[] = {{0, 0}, {1, 2}, {2, 3}, {3, 1},
                                                   {4, 4}, {5, 5}, {7, 5}, {-1, 5}};
    for (const auto& [position, edge] : kEdgeOfPosition) {
        ads.ShowSecondNetSmallBanner(position);
        EXPECT_EQ(second.calls.Take(),
                  (Calls{"hide banner", "show banner", fmt::format("move to {}", edge)}));
    }

    second.banner->paid.Raise({"EUR", 12});
    // Contains compares whole lines, so the logged line has to end right after the 12.
    EXPECT_THAT(log.lines, testing::Contains("Banner ad received a paid event. (currency: EUR, value: 12"));
    EXPECT_TRUE(reports.events.empty() && reports.revenues.empty());
}

}  // namespace
}  // namespace test
