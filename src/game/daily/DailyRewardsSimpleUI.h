#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Canvas;
class Text;
}  // namespace engine

namespace game {

class DailyRewards;
class DailyRewardUI;
class DailyRewardUIAnimation;

/// The daily reward's panel. It shares its object with the clock, drives that clock's time, and credits
/// claims through the main menu.
class DailyRewardsSimpleUI final : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;                      ///< Its object is what is shown and hidden.
    std::vector<engine::Ref<DailyRewardUI>> dailyRewardsUI;  ///< The tiles, in the order of their days.

    // The result of a claim.
    engine::Ref<engine::SceneObject> panelReward;
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::Button> buttonCloseReward;

    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<engine::Button> buttonclaim2x;
    engine::Ref<engine::SceneObject> claimbuttonParent;
    engine::Ref<engine::Text> textTimeDue;

    bool isDebug = false;
    engine::Ref<engine::SceneObject> panelDebug;
    engine::Ref<engine::Button> buttonAdvanceDay, buttonAdvanceHour, buttonReset, buttonReloadScene;

    bool readyToClaim = false;               ///< The tiles show a day that can be claimed.
    engine::Ref<DailyRewards> dailyRewards;  ///< Taken from this object when it is created.
    engine::Ref<DailyRewardUIAnimation> dailyRewardUIAnimation;

    /// Opens the panel.
    void ActiveRewardUI();
    /// Asks for the rewarded video that moves the clock on by a day.
    void DdailyRewardadvance();
    void AdvanceDayRewardedEvent();

    void InitializeDailyRewardsUI();
    void UpdateUI();
    /// Once the wait is over, it also turns the panel to claimable.
    std::string GetTimeRemainingText();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnDisable() override;

    void OnInitialize(bool error, const std::string& errorMessage);
    void OnClaimPrize(int day);

    void WireButtons();
    void Claim();
    void RequestDoubledClaim();
    void ClaimDoubled();
    void FinishClaim();
    void CloseResult();
    void AdvanceClock(double seconds);
    void ResetClock();

    /// What the countdown reads. Unlike GetTimeRemainingText it changes nothing.
    std::string CountdownText() const;
    void ShowTimeDue(std::string_view text);

    bool isRewarded = false;  ///< The claim under way is the doubled one.
};

}  // namespace game
