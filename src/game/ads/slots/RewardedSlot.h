#pragma once

#include "engine/core/Callback.h"
#include "game/ads/slots/AdSlot.h"
#include "services/ads/AdError.h"

namespace game {

/// The rewarded video. No remote switch gates it.
class RewardedSlot final : public AdSlot {
public:
    using AdSlot::AdSlot;

    void InitializeRewardedAds();
    void LoadRewardedVideo();
    void ShowRewardedVideo(engine::Callback<> callback);

private:
    void OnLoaded();
    void OnLoadFailed(services::AdError error);
    void OnDisplayFailed(services::AdError error);
    void OnHidden();
    void OnRewardEarned();

    int rewardedRetryAttempt = 0;  ///< Failed loads since the last that succeeded.
};

}  // namespace game
