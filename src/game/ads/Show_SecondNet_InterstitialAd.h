#pragma once

#include "game/ads/AdTrigger.h"
#include "game/ads/RemoteConfigurationSetting.h"

namespace game {

/// Shows an interstitial whenever it is enabled.
class Show_SecondNet_InterstitialAd final : public AdTrigger {
public:
    bool isSecondNet = false;  ///< From the second network rather than the mediation network.

private:
    void ShowAd() override {
        if (!isSecondNet) return mediation->ShowInterstitial();
        const auto& remote = RemoteConfigurationSetting::instance;
        if (remote && remote->AdInter) mediation->ShowSecondNetInterstitial();
    }
};

}  // namespace game
