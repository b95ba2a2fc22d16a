/*
 * Plays the opening of the daily panel and then pulses the tile of the day that can be claimed.
 * PlayOpenSequence clears old tweens, hides everything and chains the steps; OnOpened starts the
 * pulse when the chain is complete.
 */
#include "game/daily/DailyRewardUIAnimation.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/daily/DailyRewards.h"
#include "game/daily/DailyRewardsSimpleUI.h"
#include "game/sound/AudioManager.h"

namespace game {

using engine::Ease;
using engine::Tween;
using engine::Tweens;

void DailyRewardUIAnimation::PlayOpenSequence() {
    KillAnimations();
    if (!panelRoot || !panelCanvas) return;

    panelRoot->SetLocalScale(0);
    panelCanvas->alpha = 0;
    Tween open = Tween::Sequence();
    open.Append(FadeTo(*panelCanvas, 1, 0.1f))
        .Join(ScaleTo(*panelRoot, 1.05f, 0.25f).WithEase(Ease::OutBack))
        .Append(ScaleTo(*panelRoot, 1, 0.15f));
    for (const auto& tile : dayButtons) {
        if (!tile) continue;
        // Hidden right away, since its own step comes later. The tiles follow one another: with 7
        // of them the sequence lasts 0.25 + 0.15 + 0.7 = 1.1 seconds.
        tile->SetLocalScale(0);
        open.Append(ScaleTo(*tile, 1, 0.1f).WithEase(Ease::OutBack));
    }

    PlayEffect("Pop");
    openSeq = GetWorld().Use<Tweens>().Play(*this, open.OnComplete([this] { OnOpened(); }));
}

void DailyRewardUIAnimation::OnOpened() {
    engine::log::Info("Open Animation Complete");
    if (dailyRewardsUI && dailyRewardsUI->dailyRewards)
        PlayCurrentDayLoop(dailyRewardsUI->dailyRewards->availableReward);
}

// The endless pulse has no stored handle, so it is stopped through the tile it runs on.
void DailyRewardUIAnimation::KillAnimations() {
    openSeq.Kill();
    for (const auto& tile : dayButtons) {
        if (tile) GetWorld().Use<Tweens>().KillOn(*tile);
    }
}

void DailyRewardUIAnimation::PlayCurrentDayLoop(int pulsedDay) {
    // Day 0, meaning nothing to claim, ends here; day 3 uses index 2.
    if (pulsedDay < 1 || pulsedDay > std::ssize(dayButtons)) return;
    const auto& tile = dayButtons[static_cast<std::size_t>(pulsedDay - 1)];
    if (!tile) return;

    Tween pulse = ScaleTo(*tile, 1.1f, 0.45f).WithEase(Ease::InOutSine);
    GetWorld().Use<Tweens>().Play(*this, pulse.WithLoops(Tween::kEndless, engine::LoopType::BackAndForth));
}

}  // namespace game
