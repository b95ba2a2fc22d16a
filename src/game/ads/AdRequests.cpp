/*
 * Forwards ad requests to the Ads_Manager instance, and drops them while there is none.
 */
#include "game/ads/AdRequests.h"

#include "game/ads/Ads_Manager.h"
#include "game/ads/RemoteConfigurationSetting.h"

namespace game {

void RequestSmallBanners() {
    if (!Ads_Manager::instance) return;
    Ads_Manager::instance->ShowSmallBanner();
    Ads_Manager::instance->ShowSmallBanner2();
}

void RequestRewardedVideo(engine::Callback<> reward) {
    // Without a manager the reward is dropped and never run.
    if (Ads_Manager::instance) Ads_Manager::instance->ShowRewardedVideo(std::move(reward));
}

// The switches come as member pointers, so each caller picks its own pair of RemoteValues fields.
// Without remote settings no interstitial is requested.
void RequestInterstitial(bool RemoteValues::*wanted, bool RemoteValues::*fromSecondNetwork) {
    const RemoteValues* remote = RemoteConfigurationSetting::instance.Get();
    if (!Ads_Manager::instance || !remote || !(remote->*wanted)) return;
    if (remote->*fromSecondNetwork) {
        Ads_Manager::instance->ShowSecondNetInterstitial();
    } else {
        Ads_Manager::instance->ShowInterstitial();
    }
}

}  // namespace game
