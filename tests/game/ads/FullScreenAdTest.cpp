/*
 * Checks interstitials and rewarded videos from the load to the close: retries after failures, the
 * conditions for showing, the paying of callbacks and the restoring of the time scale. The
 * mediation fake reports an ad as ready when a test says so, while the second network needs a
 * delivered ad object. Several tests set the time scale to 0 before an event, to see whether the
 * manager puts it back to 1.
 */
#include "game/ads/AdsTest.h"
#include "game/ads/Show_SecondNet_InterstitialAd.h"

namespace test {
namespace {

using game::Ads_Manager;
using FullScreenAdTest = AdsTest;
constexpr auto kNoInventory = services::AdError::NoInventory;

TEST_F(FullScreenAdTest, FailedLoadsBackOffUntilOneSucceeds) {
    StartQuietly({"AdInter"});
    for (const auto& [format, load] : {std::pair{Interstitial, "load inter"}, {Rewarded, "load video"}}) {
        // Looks 0.1 s before the delay is over, when nothing may have loaded, and 0.1 s after it,
        // when exactly one load must have gone out.
        const auto expectRetryAfter = [&](float seconds) {
            EventsOf(format).loadFailed.Raise(kNoInventory);
            RunFor(seconds - 0.1f);
            EXPECT_EQ(mediation.calls.Take(), Calls{}) << seconds;
            RunFor(0.2f);
            EXPECT_EQ(mediation.calls.Take(), Calls{load}) << seconds;
        };
        // The delay doubles with each failure in a row and stays at 64 seconds. A successful load
        // brings it back to 2.
        for (const float seconds : {2, 4, 8, 16, 32, 64, 64}) expectRetryAfter(seconds);
        EventsOf(format).loaded.Raise();
        expectRetryAfter(2);

        // A failed display loads again at once, without waiting for a delay.
        EventsOf(format).displayFailed.Raise(services::AdError::NotLoaded);
        EXPECT_EQ(mediation.calls.Take(), Calls{load});
    }
}

TEST_F(FullScreenAdTest, AVideoPaysAfterRestoringTimeAndOnlyWhenItsRewardIsEarned) {
    StartQuietly();
    mediation.ready = {"video"};
    std::vector<float> scalesSeen;
    ads.ShowRewardedVideo({ads, [&] { scalesSeen.push_back(world.GetTime().scale); }});
    EXPECT_TRUE(Ads_Manager::OppenApp_Not_Shown);
    // Closing the video without earning the reward pays nothing.
    EventsOf(Rewarded).hidden.Raise();
    EXPECT_THAT(scalesSeen, testing::IsEmpty());

    world.SetTimeScale(0);
    EventsOf(Rewarded).rewardEarned.Raise();
    // The callback itself reads a scale of 1, so time is restored before it runs and not after.
    EXPECT_THAT(scalesSeen, testing::ElementsAre(1));
    EXPECT_FALSE(IsNoticeUp());
}

TEST_F(FullScreenAdTest, ARewardWhoseOwnerIsGoneDoesNothing) {
    StartQuietly();
    mediation.ready = {"video"};
    engine::SceneObject& owner = NewObject();
    // The callback belongs to an object that goes with its scene. The reward then arrives with no
    // owner left, and the callback must not run.
    ads.ShowRewardedVideo({owner, [this] { ++rewards; }});
    world.RegisterScene("Next", [](engine::SceneObject&) {});
    world.LoadScene("Next");
    EventsOf(Rewarded).rewardEarned.Raise();
    EXPECT_EQ(rewards, 0);
}

TEST_F(FullScreenAdTest, WithoutAVideoTheNoticeShowsForASecondAndTheCallbackIsDropped) {
    StartQuietly();
    ads.ShowRewardedVideo(CountReward());
    EXPECT_EQ(mediation.calls.Take(), Calls{"load video"});
    EXPECT_TRUE(IsNoticeUp());
    RunFor(0.6f);

    mediation.ready = {"video"};
    SetOnline(false);
    ads.ShowRewardedVideo(CountReward());
    // The second request restarts the notice: 0.6 + 0.9 = 1.5 seconds after the first one it is
    // still up, and it goes 1.1 seconds after the second.
    RunFor(0.9f);
    EXPECT_TRUE(IsNoticeUp());
    RunFor(0.2f);
    EXPECT_FALSE(IsNoticeUp());

    // A reward that comes later finds no callback, because the failed requests did not keep
    // theirs.
    EventsOf(Rewarded).rewardEarned.Raise();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(mediation.calls.Take(), Calls{});
}

TEST_F(FullScreenAdTest, TheMediationInterstitialIsGatedAndItsCloseRestoresTime) {
    StartQuietly({"AdInter"});
    ads.ShowInterstitial();
    EXPECT_EQ(mediation.calls.Take(), Calls{"load inter"});

    mediation.ready = {"inter"};
    // The connection and the switch are taken away one at a time, so each is shown to block the ad
    // by itself.
    SetOnline(false);
    ads.ShowInterstitial();
    SetOnline(true);
    remote.AdInter = false;
    ads.ShowInterstitial();
    EXPECT_EQ(mediation.calls.Take(), Calls{});

    remote.AdInter = true;
    ads.ShowInterstitial();
    world.SetTimeScale(0);
    EventsOf(Interstitial).hidden.Raise();
    EXPECT_EQ(mediation.calls.Take(), (Calls{"show inter", "load inter"}));
    EXPECT_EQ(world.GetTime().scale, 1);
}

TEST_F(FullScreenAdTest, AnInterstitialWithACallbackNeedsNoSwitchAndPaysOnOneClose) {
    StartQuietly();
    mediation.ready = {"inter"};
    ads.ShowInterstitial(CountReward());
    EXPECT_EQ(mediation.calls.Take(), Calls{"show inter"});
    EXPECT_FALSE(Ads_Manager::OppenApp_Not_Shown);
    EventsOf(Interstitial).hidden.Raise();
    // The second close finds the callback used up, so the count stays at 1.
    EventsOf(Interstitial).hidden.Raise();
    EXPECT_EQ(rewards, 1);
}

TEST_F(FullScreenAdTest, TheSecondInterstitialLoadsOneAtATimeAndLeavesTimeAlone) {
    StartQuietly({"SecondNetIntertital"});
    ads.ShowSecondNetInterstitial();
    EXPECT_EQ(second.calls.Take(), Calls{}) << "the first load is still under way";

    // An error and an answer with neither ad nor error both count as no inventory.
    for (const auto& error : {std::optional<std::string>{"empty"}, std::optional<std::string>{}}) {
        second.Answer({.error = error});
        // Longer than the 2 seconds after which mediation first retries. The single load below
        // comes from the request to show, so this network does not retry by itself.
        RunFor(3);
        EXPECT_EQ(Ads_Manager::iAdStatus, game::AdLoadingStatus::NoInventory);
        ads.ShowSecondNetInterstitial();
        EXPECT_EQ(second.calls.Take(), Calls{"load inter"});
    }

    // Answers the load that the last round of the loop asked for.
    const auto ad = second.Deliver("ad");
    ads.ShowSecondNetInterstitial();
    world.SetTimeScale(0);
    ad->closed.Raise();
    EXPECT_EQ(second.calls.Take(), (Calls{"show ad", "load inter"}));
    EXPECT_FALSE(ad);
    EXPECT_EQ(world.GetTime().scale, 0);
}

TEST_F(FullScreenAdTest, TheSceneComponentNeedsBothSwitchesForTheSecondNetwork) {
    StartQuietly({"SecondNetIntertital"});
    second.Deliver("ad");
    mediation.ready = {"inter"};
    auto& holder = NewObject().Add<game::Show_SecondNet_InterstitialAd>();
    Step();
    const auto enableWith = [&](bool isSecondNet, bool adInter, bool secondNetSwitch) {
        holder.isSecondNet = isSecondNet;
        remote.AdInter = adInter;
        remote.SecondNetIntertital = secondNetSwitch;
        holder.SetEnabled(false);
        holder.SetEnabled(true);
        return std::pair{mediation.calls.Take(), second.calls.Take()};
    };
    EXPECT_EQ(enableWith(true, false, true), std::pair(Calls{}, Calls{}));
    EXPECT_EQ(enableWith(true, true, false), std::pair(Calls{}, Calls{}));
    EXPECT_EQ(enableWith(false, true, true), std::pair(Calls{"show inter"}, Calls{}));
    // Comes last because the delivered ad can be shown only once.
    EXPECT_EQ(enableWith(true, true, true), std::pair(Calls{}, Calls{"show ad"}));
}

}  // namespace
}  // namespace test
