#pragma once

#include "engine/core/Callback.h"
#include "game/ads/slots/AdSlot.h"
#include "services/ads/AdError.h"

namespace game {

/// The mediation network's interstitial. It keeps one loaded, and backs off while loads fail.
class InterstitialSlot final : public AdSlot {
public:
    using AdSlot::AdSlot;

    void InitializeInterstitialAds();
    void LoadInterstitial();
    void ShowInterstitial();
    void ShowInterstitial(engine::Callback<> callback);

private:
    void OnLoadFailed(services::AdError error);
    void OnHidden();

    int interstitialRetryAttempt = 0;  ///< Failed loads since the last that succeeded.
};

}  // namespace game
