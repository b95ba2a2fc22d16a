/*
 * Runs a routine that, while the component is enabled, checks four times a second whether an offer
 * is due and opens one of two panels. Opening a panel pauses the enemies and sets `_isPanelOpen`,
 * which holds back further offers; the button handlers and the reward callback close the panels,
 * clear that flag and resume the enemies. The interval and the network state are read afresh on
 * each pass, so a late remote value takes effect without a restart.
 */
#include "game/ads/InterstitialAdsScheduler.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/ads/Ads_Manager.h"
#include "game/ads/Connection.h"
#include "game/ads/FreeCoins.h"
#include "game/ads/RemoteConfigurationSetting.h"
#include "game/enemies/EnemyHordeBrain.h"
#include "game/level/GameManager.h"
#include "game/save/SaveManager.h"

namespace game {

namespace {

constexpr float kPassSeconds = 0.25f;
constexpr float kShortestInterval = 5;

}  // namespace

void InterstitialAdsScheduler::OnCreate() {
    if (Instance) return Object().Destroy();
    Instance = this;
    UpdateIntervalFromRemote();
}

void InterstitialAdsScheduler::StartScheduler() {
    // A second start keeps the running loop and its due time, so two loops never compete for the
    // panels.
    if (_loopCo.IsRunning()) return;
    _isPanelOpen = false;
    _nextAttemptTime = GetTime().now + firstDelay;
    _loopCo = StartRoutine(Loop());
}

void InterstitialAdsScheduler::StopScheduler() {
    _loopCo.Stop();
    _loopCo = {};
}

engine::Routine InterstitialAdsScheduler::Loop() {
    while (true) {
        RefreshNetworkState();
        UpdateIntervalFromRemote();
        if (!_isPanelOpen && !IsGamePaused() && GetTime().HasReached(_nextAttemptTime)) {
            // Moved on before the skip check, so a skipped offer is lost rather than postponed:
            // due at 100 with an interval of 80 while the player is busy, the next try is at 180.
            // An open panel or a paused game leaves the time alone, and an offer that fell due
            // meanwhile comes on the first pass afterwards.
            _nextAttemptTime = GetTime().now + intervalSeconds;
            if (!ShouldSkipAds()) TryShowInterstitial();
        }
        co_await engine::Seconds{kPassSeconds};
    }
}

void InterstitialAdsScheduler::UpdateIntervalFromRemote() {
    const auto& remote = RemoteConfigurationSetting::instance;
    // Too short a value is replaced, not raised to the limit: 3 gives 60 seconds, while 5 is used
    // as it is.
    const bool isUsable = remote && remote->GameplayAdsDealy >= kShortestInterval;
    intervalSeconds = isUsable ? remote->GameplayAdsDealy : kFallbackInterval;
}

void InterstitialAdsScheduler::RefreshNetworkState() {
    isNetworkAvailable = IsOnlineForAds(GetWorld());
}

bool InterstitialAdsScheduler::IsGamePaused() {
    return GameManager::Instance && GameManager::Instance->PauseGame;
}

void InterstitialAdsScheduler::TryShowInterstitial() {
    if (GetRandom().Value() > 0.5f) {
        ShowRewardedPanel();
    } else {
        ShowInterstitialOfferPanel();
    }
}

void InterstitialAdsScheduler::Open(const engine::Ref<engine::SceneObject>& panel) {
    // Only a panel's buttons resume the enemies, so without one they must not be paused.
    if (!panel) return;
    PauseEnemiesSafe();
    _isPanelOpen = true;
    panel->SetActive(true);
}

void InterstitialAdsScheduler::CloseBothPanels() {
    engine::SetActive(interstitialOfferPanel, false);
    engine::SetActive(rewardedadspanel, false);
    _isPanelOpen = false;
}

void InterstitialAdsScheduler::CoinsONrewarded() {
    if (!Ads_Manager::instance) {
        return engine::log::Warning("[InterstitialAdsScheduler] There is no ad manager to show a video.");
    }
    // The panel stays open here; `RewardedAdEvent` closes it when the reward is reported.
    Ads_Manager::instance->ShowRewardedVideo({*this, &InterstitialAdsScheduler::RewardedAdEvent});
}

void InterstitialAdsScheduler::RewardedAdEvent() {
    CloseBothPanels();
    if (GameManager::Instance) {
        GameManager::Instance->AddPlayerMoney(kFreeCoins);
        // Paid for by a video that cannot be watched again, so it is stored at once.
        if (SaveManager::Instance) SaveManager::Instance->SaveGame();
    } else {
        engine::log::Warning("[InterstitialAdsScheduler] There is no level to pay the coins to.");
    }
    // Reached with or without a level, so the enemies never stay paused after a reward.
    ResumeEnemiesSafe();
}

void InterstitialAdsScheduler::OnClick_CloseRewardedPanel() {
    engine::SetActive(rewardedadspanel, false);
    _isPanelOpen = false;
    ResumeEnemiesSafe();
}

void InterstitialAdsScheduler::OnClick_ShowAd() {
    if (Ads_Manager::instance) Ads_Manager::instance->ShowInterstitial();
    CloseBothPanels();
    ResumeEnemiesSafe();
}

void InterstitialAdsScheduler::ResetTimer() {
    CloseBothPanels();
    engine::log::Info("[SimpleInterstitialScheduler] Timer reset.");
    ResumeEnemiesSafe();
}

void InterstitialAdsScheduler::PauseEnemiesSafe() {
    if (EnemyHordeBrain::Instance) EnemyHordeBrain::Instance->PauseEnemies();
}

void InterstitialAdsScheduler::ResumeEnemiesSafe() {
    if (EnemyHordeBrain::Instance) EnemyHordeBrain::Instance->ResumeEnemies();
}

}  // namespace game
