/*
 * Keeps an interstitial loaded and shows it on request, with or without a reward. The initialiser
 * connects the events and starts the first load; after that a dismissed ad or a failed display
 * asks for the next at once, while a failed load waits for a delay. A rewarded show leaves its
 * callback and a mark in Ads_Manager's statics, and OnHidden reads that mark when the ad closes.
 */
#include "game/ads/slots/InterstitialSlot.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/ads/Ads_Manager.h"
#include "services/ads/MediationNetwork.h"

namespace game {

namespace log = engine::log;

namespace {

constexpr auto kFormat = services::AdFormat::Interstitial;

}  // namespace

void InterstitialSlot::InitializeInterstitialAds() {
    log::Info("Initial Inters Mediation");
    auto& events = Mediation().EventsOf(kFormat);
    events.loaded.Add(*this, [this] {
        log::Info("Interstitial loaded");
        interstitialRetryAttempt = 0;
    });
    events.loadFailed.Add(*this, &InterstitialSlot::OnLoadFailed);
    events.displayFailed.Add(*this, [this](services::AdError error) {
        log::Info("Interstitial failed to display with error code: {}", NameOf(error));
        LoadInterstitial();
    });
    events.hidden.Add(*this, &InterstitialSlot::OnHidden);
    events.revenuePaid.Add(manager, &Ads_Manager::OnAdRevenuePaidEvent);
    events.clicked.Add(*this, [] {
        log::Info("Interstitial Ad is Clicked");
        Ads_Manager::OppenApp_Not_Shown = true;
    });
    LoadInterstitial();
}

void InterstitialSlot::LoadInterstitial() {
    if (!Switches().AdInter || !IsOnline()) return;
    log::Info("Load Inters Mediation");
    Mediation().Load(kFormat, manager.MediationInterstitial);
}

void InterstitialSlot::ShowInterstitial() {
    if (!IsOnline() || !Switches().AdInter) return;
    log::Info("Inters Mediation Show Call");
    if (!Mediation().IsReady(manager.MediationInterstitial)) {
        log::Info("Inters Mediation Not Loaded");
        // This request shows nothing; the load serves a later one.
        return LoadInterstitial();
    }
    Ads_Manager::OppenApp_Not_Shown = true;
    log::Info("Inters Mediation Will Display");
    Mediation().Show(kFormat, manager.MediationInterstitial);
}

void InterstitialSlot::ShowInterstitial(engine::Callback<> callback) {
    if (!IsOnline()) return;
    log::Info("Rewarded Inters Mediation Show Call");
    if (!Mediation().IsReady(manager.MediationInterstitial)) {
        log::Info("Rewarded Inters Mediation Not Loaded");
        return LoadInterstitial();
    }
    log::Info("Rewarded Inters Mediation Will Display");
    Ads_Manager::NotifyReward = std::move(callback);
    // Set before Show, because OnHidden uses it to tell a rewarded show from a plain one.
    Ads_Manager::interReward = true;
    Mediation().Show(kFormat, manager.MediationInterstitial);
}

void InterstitialSlot::OnLoadFailed(services::AdError error) {
    // Counted before the delay is worked out, so the first failure passes 1 to RetryDelay and a
    // third in a row passes 3.
    ++interstitialRetryAttempt;
    log::Info("Interstitial failed to load with error code: {}", NameOf(error));
    manager.CallAfter("LoadInterstitial", RetryDelay(interstitialRetryAttempt),
                      [this] { LoadInterstitial(); });
}

void InterstitialSlot::OnHidden() {
    if (Ads_Manager::interReward) {
        log::Info("Give Reward On Inter Dismissed");
        // Cleared here so that the next plain interstitial gives no reward when it closes.
        Ads_Manager::interReward = false;
        Ads_Manager::GiveReward();
    }
    log::Info("Interstitial dismissed");
    // Puts the game back to normal speed, whatever the scale was before the ad.
    manager.GetWorld().SetTimeScale(1);
    LoadInterstitial();
    Ads_Manager::OppenApp_Not_Shown = true;
    manager.ShowAoopenInterClose();
}

}  // namespace game
