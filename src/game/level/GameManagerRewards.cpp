/*
 * Runs the countdown that comes before a rewarded video. Starting it stores two callbacks and
 * launches a routine that shows the seconds left, then requests the video with OnRewardEarned as
 * its callback. A restart, a cancellation and an earned reward all go through
 * CancelRewardedWarmup, which stops the routine and clears the stored state.
 */
#include <fmt/core.h>

#include "engine/core/NumberText.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/ads/AdRequests.h"
#include "game/level/GameManager.h"

namespace game {

void GameManager::StartRewardedWarmup(engine::Callback<> onSuccess, engine::Callback<> onCancelled,
                                      std::optional<float> durationOverride) {
    // A warm-up already under way is dropped without running its cancel callback, even when the
    // new onSuccess is empty and nothing replaces it.
    CancelRewardedWarmup(false);
    if (!onSuccess) return;
    rewardFlowActive = true;
    rewardOnSuccess = std::move(onSuccess);
    rewardOnCancelled = std::move(onCancelled);
    SetActive(rewardLoadingPanel, true);
    rewardWarmupRoutine = StartRoutine(CountDownToVideo(durationOverride.value_or(rewardLoadDuration)));
}

// Whatever ends the flow stops this routine, so the flow is active for as long as it runs.
engine::Routine GameManager::CountDownToVideo(float seconds) {
    // A duration of zero or less skips the loop, so the video is requested without a countdown.
    while (seconds > 0) {
        seconds -= GetTime().delta;
        ShowCountdown(seconds);
        co_await engine::NextFrame{};
    }
    HideCountdown();
    RequestRewardedVideo({*this, &GameManager::OnRewardEarned});
}

void GameManager::CancelRewardedWarmup(bool invokeCancelled) {
    rewardFlowActive = false;
    rewardWarmupRoutine.Stop();
    HideCountdown();
    rewardOnSuccess = {};
    // Moved into a local first, so a callback that starts another warm-up can store its own
    // callbacks without replacing the one being run.
    const engine::Callback<> onCancelled = std::exchange(rewardOnCancelled, {});
    if (invokeCancelled) onCancelled();
}

void GameManager::OnRewardEarned() {
    // Copied before the cleanup, which empties rewardOnSuccess.
    const engine::Callback<> onSuccess = rewardOnSuccess;
    CancelRewardedWarmup(false);
    onSuccess();
}

void GameManager::ShowCountdown(float secondsLeft) {
    if (!rewardLoadingText) return;
    // Rounds up, so 2.3 seconds left gives 3; the last step may fall below zero and is clamped to
    // 0.
    const float whole = std::ceil(std::max(secondsLeft, 0.0f));
    rewardLoadingText->SetText(fmt::format("AD IN {} SEC", engine::text::Fixed(whole)));
}

void GameManager::HideCountdown() {
    SetActive(rewardLoadingPanel, false);
    if (rewardLoadingText) rewardLoadingText->SetText("");
}

}  // namespace game
