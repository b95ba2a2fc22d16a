/*
 * Fills in one day's tile, with Initialize writing the reward's text and Refresh showing the
 * highlight or the stamp; an unclaimed day that is not yet available shows neither.
 */
#include "game/daily/DailyRewardUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

void DailyRewardUI::Initialize() {
    if (!textReward) return;
    if (reward.reward < 1) return textReward->SetText(reward.unit);

    const std::string amount = std::to_string(reward.reward);
    textReward->SetText(showRewardName ? amount + " " + reward.unit : amount);
}

void DailyRewardUI::Refresh() {
    SetActive(highlight, state == DailyRewardState::UNCLAIMED_AVAILABLE);
    SetActive(claimedStamp, state == DailyRewardState::CLAIMED);
}

}  // namespace game
