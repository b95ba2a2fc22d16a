/*
 * Checks when the scheduler opens its two offers, what holds them back and what closes them. Time
 * moves in steps, and the tests measure the seconds until one of the two panels is active. The
 * first offer is due after 10 seconds and later ones after an interval from the remote settings.
 * Scripted random numbers choose between the coin offer and the interstitial one.
 */
#include "game/ads/AdsTest.h"
#include "game/ads/InterstitialAdsScheduler.h"
#include "game/enemies/EnemyHordeBrain.h"

namespace test {
namespace {

class OfferSchedulerTest : public AdsTest {
protected:
    OfferSchedulerTest() {
        NewObject("Horde").Add<game::EnemyHordeBrain>();
        scheduler.rewardedadspanel = NewObject("coins");
        scheduler.interstitialOfferPanel = NewObject("break");
        scheduler.rewardedadspanel->SetActive(false);
        scheduler.interstitialOfferPanel->SetActive(false);
        StartQuietly({"AdInter"});
    }

    /// The name of the open offer, if any.
    std::string OpenOffer() const {
        for (const auto& panel : {scheduler.rewardedadspanel, scheduler.interstitialOfferPanel}) {
            if (panel && panel->IsActive()) return panel->name;
        }
        return "";
    }

    /// Seconds until an offer opens, or 200 when none does.
    double WaitForOffer() {
        const double start = world.GetTime().now;
        while (OpenOffer().empty() && world.GetTime().now < start + 200) Step();
        return world.GetTime().now - start;
    }

    // Tolerance in seconds for one look of the scheduler at its clock. Tests that span several due
    // times allow a multiple of it.
    static constexpr double kPass = 0.3;

    game::GameManager& level = AddGameManager();
    game::InterstitialAdsScheduler& scheduler = NewObject().Add<game::InterstitialAdsScheduler>();
};

TEST_F(OfferSchedulerTest, OffersFollowTheFirstDelayAndThenTheRemoteInterval) {
    EXPECT_NEAR(WaitForOffer(), 10, kPass);
    double interval = 60;
    // Pairs of a remote value and the interval it leads to: 5 is taken as it is, while 4.99 and 0
    // give 60. A value is read as an offer opens, so it shows one round later, and the first round
    // still measures 60.
    for (const auto& [remoteValue, next] : {std::pair{5.0f, 5}, {4.99f, 60}, {90.0f, 90}, {0.0f, 60}}) {
        remote.GameplayAdsDealy = remoteValue;
        scheduler.ResetTimer();
        EXPECT_NEAR(WaitForOffer(), std::exchange(interval, next), kPass);
    }

    RunFor(70);
    scheduler.ResetTimer();
    EXPECT_LT(WaitForOffer(), kPass) << "the due time was fixed when the last offer opened";
}

TEST_F(OfferSchedulerTest, AnOfferIsSkippedWhenOfflineOrBusyButOnlyHeldByAPause) {
    SetOnline(false);
    RunFor(20);
    SetOnline(true);
    scheduler.isGameplayBusy = true;
    RunFor(60);
    scheduler.isGameplayBusy = false;
    // The offer due at 10 is skipped offline and the one due at 70 while busy. The next is due at
    // 130, which is 50 seconds from here.
    EXPECT_NEAR(WaitForOffer(), 50, 3 * kPass);

    scheduler.ResetTimer();
    level.PauseGame = true;
    RunFor(80);
    EXPECT_EQ(OpenOffer(), "");
    level.PauseGame = false;
    // The offer came due during the pause and was kept, so it opens at once instead of an interval
    // later.
    EXPECT_LT(WaitForOffer(), kPass);
}

TEST_F(OfferSchedulerTest, TheCoinOfferStaysOpenUntilAVideoPays) {
    // Just above one half gives the coin offer. Exactly 0.5 gives the interstitial one in the next
    // test.
    random.next = {0.51f};
    WaitForOffer();
    scheduler.CoinsONrewarded();
    EXPECT_TRUE(IsNoticeUp());
    mediation.ready = {"video"};
    scheduler.CoinsONrewarded();
    EventsOf(Rewarded).hidden.Raise();
    EXPECT_EQ(OpenOffer(), "coins");
    EXPECT_TRUE(level.PauseGame);

    const std::int64_t before = Record().playerMoney;
    scheduler.CoinsONrewarded();
    EventsOf(Rewarded).rewardEarned.Raise();
    EXPECT_EQ(Record().playerMoney, before + 60000);
    EXPECT_EQ(OpenOffer(), "");
    EXPECT_FALSE(level.PauseGame);
}

TEST_F(OfferSchedulerTest, TheInterstitialOfferClosesEvenWithNoAdReady) {
    random.next = {0.5f};
    WaitForOffer();
    EXPECT_EQ(OpenOffer(), "break");
    scheduler.OnClick_ShowAd();
    EXPECT_EQ(mediation.calls.Take(), Calls{"load inter"});
    EXPECT_EQ(OpenOffer(), "");
    EXPECT_FALSE(level.PauseGame);
}

TEST_F(OfferSchedulerTest, AnOfferWithoutAPanelDoesNotPauseTheEnemies) {
    scheduler.rewardedadspanel = nullptr;
    // The 1 picks the missing coin panel at 10 seconds, which passes without a pause. The 0 picks
    // the other one at 70, 50 seconds after the run below.
    random.next = {1, 0};
    RunFor(20);
    EXPECT_FALSE(level.PauseGame);
    EXPECT_NEAR(WaitForOffer(), 50, 2 * kPass);
}

}  // namespace
}  // namespace test
