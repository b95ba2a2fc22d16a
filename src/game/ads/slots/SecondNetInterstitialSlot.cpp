/*
 * Loads the second network's interstitial, shows it on request and asks for another when it
 * closes. The ad itself is held here, while its loading status lives in Ads_Manager and prevents a
 * second request during a load. OnLoadDone settles that status and connects the events of the new
 * ad. Each ad carries its own handlers, so they are attached anew after every successful load.
 */
#include "game/ads/slots/SecondNetInterstitialSlot.h"

#include "engine/core/Log.h"
#include "game/ads/Ads_Manager.h"
#include "services/ads/SecondNetwork.h"

namespace game {

namespace log = engine::log;

SecondNetInterstitialSlot::SecondNetInterstitialSlot(Ads_Manager& manager) : AdSlot(manager) {}
SecondNetInterstitialSlot::~SecondNetInterstitialSlot() = default;

void SecondNetInterstitialSlot::LoadSecondNetInterstitial() {
    if (!CanUseSecondNet() || IsInterstitialAdAvailable()) return;
    // The offline test has to come before the status is set, or Loading would remain with no
    // request under way and turn away later calls.
    if (Ads_Manager::iAdStatus == AdLoadingStatus::Loading || !IsOnline()) return;
    log::Info("Ads >> SecondNet: inter ad :LoadRequest");
    Ads_Manager::iAdStatus = AdLoadingStatus::Loading;
    LoadInterAd(manager.SECONDNET_ID.SECONDNET_INTERTITIAL_AD_ID);
}

void SecondNetInterstitialSlot::LoadInterAd(const std::string& id) {
    // Any ad still held is released before the request, so a failed load leaves the slot empty.
    DestroyInterstitialAd();
    SecondNet().Load(services::AdFormat::Interstitial, id, Ads_Manager::CreateAdRequest(),
                     {*this, &SecondNetInterstitialSlot::OnLoadDone});
}

void SecondNetInterstitialSlot::ShowSecondNetInterstitial() {
    if (!CanUseSecondNet() || !Switches().SecondNetIntertital) return;
    if (!IsOnline()) return log::Info("Ads >> SecondNet:iad:ShowCall:Offline");
    log::Info("Ads >> SecondNet:iad:ShowCall");
    if (!IsInterstitialAdAvailable()) {
        log::Info("Ads >> SecondNet:Interstitial Ad No Inventory.");
        // Nothing is shown for this call; the ad it loads waits for another one.
        return LoadSecondNetInterstitial();
    }
    Ads_Manager::OppenApp_Not_Shown = true;
    log::Info("Ads >> SecondNet:iad:WillDisplay");
    interstitialAd->Show();
}

void SecondNetInterstitialSlot::DestroyInterstitialAd() {
    if (!interstitialAd) return;
    log::Info("Ads >> SecondNet:Interstitial Ad Destroyed.");
    interstitialAd.reset();
}

bool SecondNetInterstitialSlot::IsInterstitialAdAvailable() const {
    // Holding an ad is not enough, as the network may no longer be able to show it.
    return interstitialAd && interstitialAd->CanShow();
}

void SecondNetInterstitialSlot::OnLoadDone(services::AdLoadResult& result) {
    // Settled before the early returns, so a failure also ends Loading and lets a later request
    // through. A result with neither an error nor an ad counts as NoInventory.
    Ads_Manager::iAdStatus =
        result.error || !result.ad ? AdLoadingStatus::NoInventory : AdLoadingStatus::Loaded;
    if (result.error) {
        return log::Info("Ads >> SecondNet:Interstitial Ad failed to load with error: {}", *result.error);
    }
    if (!result.ad) return log::Info("Ads >> SecondNet:Interstitial Ad failed to load.");

    log::Info("Ads >> SecondNet:Interstitial Ad loaded.");
    interstitialAd = std::move(result.ad);
    interstitialAd->opened.Add(*this, [] {
        // From here the held ad is in use, so the status no longer says Loaded.
        Ads_Manager::iAdStatus = AdLoadingStatus::NotLoaded;
        log::Info("Ads >> SecondNet:Interstitial Ad open.");
    });
    interstitialAd->closed.Add(*this, &SecondNetInterstitialSlot::OnClosed);
    interstitialAd->impressionRecorded.Add(
        *this, [] { log::Info("Ads >> SecondNet:Interstitial Ad recorded an impression."); });
    interstitialAd->clicked.Add(*this, [] {
        log::Info("Ads >> SecondNet:Interstitial Ad recorded a click.");
        Ads_Manager::OppenApp_Not_Shown = true;
    });
    interstitialAd->showFailed.Add(*this, [](const std::string& message) {
        log::Info("Ads >> SecondNet:Interstitial Ad failed to show with error: {}", message);
    });
    LogPaymentsOf(*interstitialAd, "Interstitial ad");
}

void SecondNetInterstitialSlot::OnClosed() {
    // Must come before the reload, which sets the status to Loading; in the opposite order that
    // would be overwritten and a second request could start during the load.
    Ads_Manager::iAdStatus = AdLoadingStatus::NotLoaded;
    LoadSecondNetInterstitial();
    log::Info("Ads >> SecondNet: Interstitial Ad closed.");
    Ads_Manager::OppenApp_Not_Shown = true;
    manager.ShowAoopenInterClose();
}

}  // namespace game
