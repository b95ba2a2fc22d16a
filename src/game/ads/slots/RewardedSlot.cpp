/*
 * Loads and shows the rewarded video, and asks for another whenever one is dismissed or fails to
 * display. ShowRewardedVideo stores the caller's callback in Ads_Manager before the ad opens; the
 * reward follows from the network's rewardEarned event, not from the ad closing. Failed loads are
 * retried after a delay that depends on how many have failed in a row.
 */
#include "game/ads/slots/RewardedSlot.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/ads/Ads_Manager.h"
#include "services/ads/MediationNetwork.h"

namespace game {

namespace log = engine::log;
using services::AdFormat;

void RewardedSlot::InitializeRewardedAds() {
    log::Info("Initial Reward Mediation");
    auto& events = Mediation().EventsOf(AdFormat::Rewarded);
    events.loaded.Add(*this, &RewardedSlot::OnLoaded);
    events.loadFailed.Add(*this, &RewardedSlot::OnLoadFailed);
    events.displayFailed.Add(*this, &RewardedSlot::OnDisplayFailed);
    events.clicked.Add(*this, [] {
        log::Info("Rewarded ad clicked");
        Ads_Manager::OppenApp_Not_Shown = true;
    });
    events.hidden.Add(*this, &RewardedSlot::OnHidden);
    events.rewardEarned.Add(*this, &RewardedSlot::OnRewardEarned);
    events.revenuePaid.Add(manager, &Ads_Manager::OnAdRevenuePaidEvent);
    LoadRewardedVideo();
}

void RewardedSlot::LoadRewardedVideo() {
    if (!IsOnline()) return;
    log::Info("Load Reward Mediation");
    Mediation().Load(AdFormat::Rewarded, manager.MediationRewarded);
}

void RewardedSlot::ShowRewardedVideo(engine::Callback<> callback) {
    // Offline, the callback is dropped and nothing is queued for later; the caller has to ask
    // again.
    if (!IsOnline()) return manager.EnableNoAdLoaded();
    log::Info("Reward Mediation Show Call");
    if (!Mediation().IsReady(manager.MediationRewarded)) {
        log::Info("Reward Mediation Not Loaded");
        manager.EnableNoAdLoaded();
        return LoadRewardedVideo();
    }
    Ads_Manager::OppenApp_Not_Shown = true;
    log::Info("Reward Mediation Will Display");
    // One static holds the callback, the same one that a rewarded interstitial uses, so a new show
    // replaces what was there.
    Ads_Manager::NotifyReward = std::move(callback);
    Mediation().Show(AdFormat::Rewarded, manager.MediationRewarded);
}

void RewardedSlot::OnLoaded() {
    log::Info("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
}

void RewardedSlot::OnLoadFailed(services::AdError error) {
    // After two failures in a row RetryDelay gets 2; a successful load sets the count back to 0,
    // so the next failure passes 1 again.
    ++rewardedRetryAttempt;
    log::Info("Rewarded ad failed to load with error code: {}", NameOf(error));
    manager.CallAfter("LoadRewardedVideo", RetryDelay(rewardedRetryAttempt), [this] { LoadRewardedVideo(); });
}

void RewardedSlot::OnDisplayFailed(services::AdError error) {
    log::Info("Rewarded ad failed to display with error code: {}", NameOf(error));
    LoadRewardedVideo();
}

void RewardedSlot::OnHidden() {
    log::Info("Rewarded ad dismissed");
    Ads_Manager::OppenApp_Not_Shown = true;
    LoadRewardedVideo();
    manager.ShowAoopenInterClose();
}

void RewardedSlot::OnRewardEarned() {
    log::Info("Rewarded ad received reward");
    // Normal speed returns before the reward is given, so GiveReward does not run under a paused
    // or slowed time scale.
    manager.GetWorld().SetTimeScale(1);
    Ads_Manager::GiveReward();
}

}  // namespace game
