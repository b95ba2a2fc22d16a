#pragma once

#include <memory>
#include <string>

#include "game/ads/slots/AdSlot.h"

namespace game {

/// The second network's interstitial. A failed load waits for the next request to show.
class SecondNetInterstitialSlot final : public AdSlot {
public:
    explicit SecondNetInterstitialSlot(Ads_Manager& manager);
    ~SecondNetInterstitialSlot();

    void LoadSecondNetInterstitial();
    void LoadInterAd(const std::string& id);
    void ShowSecondNetInterstitial();
    void DestroyInterstitialAd();
    bool IsInterstitialAdAvailable() const;

private:
    void OnLoadDone(services::AdLoadResult& result);
    void OnClosed();

    std::unique_ptr<services::FullScreenAd> interstitialAd;
};

}  // namespace game
