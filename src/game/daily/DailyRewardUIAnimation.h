#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class DailyRewardsSimpleUI;

/// Pops the daily panel and its tiles in whenever it is enabled, then pulses the day that can be claimed.
class DailyRewardUIAnimation final : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> panelCanvas;
    engine::Ref<engine::SceneObject> panelRoot;
    std::vector<engine::Ref<engine::SceneObject>> dayButtons;  ///< The tiles, in the order of their days.
    int currentDayIndex = 3;                                   ///< Has no effect.
    engine::Ref<DailyRewardsSimpleUI> dailyRewardsUI;
    int day = 0;  ///< Has no effect.

    void PlayOpenSequence();
    void KillAnimations();
    /// Pulses the tile of `pulsedDay`, counted from 1, if there is one.
    void PlayCurrentDayLoop(int pulsedDay);

private:
    void OnEnable() override { PlayOpenSequence(); }
    void OnDisable() override { KillAnimations(); }

    void OnOpened();

    engine::TweenHandle openSeq;
};

}  // namespace game
