/*
 * Joins the level's rewarded countdown to the ad layer and checks that a video is requested only
 * when the countdown runs out, and that its reward reaches the waiting callback.
 */
#include "game/ads/AdsTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::Not;

class LevelAdsTest : public test::AdsTest {};

TEST_F(LevelAdsTest, OnlyACountdownThatRunsOutShowsTheVideoAndPassesOnItsReward) {
    StartQuietly();
    mediation.ready.insert("video");
    GameManager& manager = AddGameManager();
    Step();

    manager.StartRewardedWarmup(CountReward(), {});
    RunFor(3);
    manager.CancelRewardedWarmup(true);
    RunFor(1);
    EXPECT_THAT(mediation.calls.Take(), Not(Contains("show video")));

    // A length of 0 requests the video at once, without a frame.
    manager.StartRewardedWarmup(CountReward(), {}, 0);
    EXPECT_THAT(mediation.calls.Take(), Contains("show video"));
    EXPECT_EQ(rewards, 0);
    Ads_Manager::GiveReward();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(manager.IsRewardFlowActive());
}

}  // namespace
}  // namespace game
