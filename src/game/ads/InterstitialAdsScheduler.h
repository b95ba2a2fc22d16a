#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Interrupts a level at a steady interval with one of two offers: coins for a video, or an interstitial.
/// The enemies wait while an offer is open.
class InterstitialAdsScheduler final : public engine::Component {
public:
    static constexpr float kFallbackInterval = 60;

    static inline engine::Ref<InterstitialAdsScheduler> Instance;

    float intervalSeconds = kFallbackInterval;  ///< Follows the remote value.
    float firstDelay = 10;                      ///< Seconds from being enabled to the first offer.
    bool isGameplayBusy = false;                ///< An offer that falls due meanwhile is skipped.
    bool isNetworkAvailable = true;
    engine::Ref<engine::SceneObject> interstitialOfferPanel;
    engine::Ref<engine::SceneObject> rewardedadspanel;

    // The coin offer's buttons. It stays open until a video has paid, or it is closed.
    void CoinsONrewarded();
    void OnClick_CloseRewardedPanel();

    // The interstitial offer's buttons. Neither moves the time of the next offer.
    void OnClick_ShowAd();
    void ResetTimer();

private:
    void OnCreate() override;
    void OnEnable() override { StartScheduler(); }
    void OnDisable() override { StopScheduler(); }

    void StartScheduler();
    void StopScheduler();
    engine::Routine Loop();

    void UpdateIntervalFromRemote();
    void RefreshNetworkState();
    static bool IsGamePaused();
    bool ShouldSkipAds() const { return !isNetworkAvailable || isGameplayBusy; }

    void TryShowInterstitial();
    void ShowRewardedPanel() { Open(rewardedadspanel); }
    void ShowInterstitialOfferPanel() { Open(interstitialOfferPanel); }
    void Open(const engine::Ref<engine::SceneObject>& panel);
    void CloseBothPanels();
    void RewardedAdEvent();

    static void PauseEnemiesSafe();
    static void ResumeEnemiesSafe();

    bool _isPanelOpen = false;
    engine::RoutineHandle _loopCo;
    double _nextAttemptTime = 0;  ///< Game time.
};

}  // namespace game
