/*
 * Sets up an ad manager and its remote settings on one object, wired to the fake services, and
 * offers the start sequence that the ad tests share. The base class with the fakes is built first,
 * then the game world, then the two components, and the constructor body connects them before the
 * first frame. A test changes settings or the connection, calls one of the start methods, and then
 * raises events and takes the recorded calls.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/ads/Ads_Manager.h"
#include "game/ads/FakeAdServices.h"
#include "game/ads/RemoteConfigurationSetting.h"
#include "support/GameTest.h"

namespace test {

using Calls = std::vector<std::string>;

/// An ad manager on scripted networks. It wakes with the first frame, so a test can still change its
/// settings.
class AdsTest : protected FakeAdServices, public GameTest {
protected:
    using enum services::AdFormat;

    AdsTest() {
        world.Provide<services::MediationNetwork>(mediation);
        world.Provide<services::SecondNetwork>(second);
        world.Provide<services::RemoteConfig>(config);
        world.Provide<services::Analytics>(reports);
        world.Provide<services::Attribution>(reports);

        ads.MediationBanner = "banner";
        ads.MediationBanner2 = "banner2";
        ads.MediationMRec = "mrec";
        ads.MediationInterstitial = "inter";
        ads.MediationRewarded = "video";
        ads.MediationAppOpen = "open";
        ads.SECONDNET_ID = {"app", "banner", "inter", "open"};
        ads.NoAdLoaded = ads.Object().AddChild("Notice");
        ads.NoAdLoaded->SetActive(false);
        ads.remoteSetting = remote;
        remote.adsManager = ads;
    }

    /// Completes the fetch with these switches on, and lets both networks report that they are up.
    void Start(std::initializer_list<const char*> switches = {}) {
        for (const char* key : switches) config.values.entries[key] = true;
        // A promise can be fulfilled only once, so a test can call this method only once.
        config.core.set_value();
        // The manager wakes and the fetch goes out in this step. Raising the events below before
        // it would find nobody listening.
        Step();
        config.fetchCompleted.Raise({services::FetchResponse::Origin::Remote});
        mediation.started();
        second.started({{"x.SecondNetAds.y", "Own", true}});
    }

    /// The same, forgetting the first loads.
    void StartQuietly(std::initializer_list<const char*> switches = {}) {
        Start(switches);
        mediation.calls.Take();
        second.calls.Take();
    }

    void SetOnline(bool online) {
        device.reachability = online ? engine::Reachability::CarrierData : engine::Reachability::None;
    }

    services::MediationNetwork::Events& EventsOf(services::AdFormat format) {
        return mediation.EventsOf(format);
    }
    bool IsNoticeUp() const { return ads.NoAdLoaded->IsActive(); }
    // The callback is tied to the manager's own object, so it stays valid for as long as the
    // manager does.
    game::Ads_Manager::RewardUserDelegate CountReward() {
        return {ads, [this] { ++rewards; }};
    }

    game::Ads_Manager& ads = NewObject("Ads").Add<game::Ads_Manager>();
    // Built on the object of the manager, so it has to be declared after it.
    game::RemoteConfigurationSetting& remote = ads.Object().Add<game::RemoteConfigurationSetting>();
    int rewards = 0;
};

}  // namespace test
