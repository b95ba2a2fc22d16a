/*
 * Reaches the panel through the surviving DailyRewards object, looked up afresh on each call, so a
 * link holds no reference and does nothing when no clock or panel exists.
 */
#include "game/daily/DailyRewardsLink.h"

#include "engine/ui/Canvas.h"
#include "game/daily/DailyRewards.h"
#include "game/daily/DailyRewardsSimpleUI.h"

namespace game {

namespace {

DailyRewardsSimpleUI* KeptPanel() {
    return DailyRewards::_instance ? DailyRewards::_instance->Object().Get<DailyRewardsSimpleUI>() : nullptr;
}

}  // namespace

void DailyRewardsLink::OpenPanel() {
    if (DailyRewardsSimpleUI* panel = KeptPanel()) panel->ActiveRewardUI();
}

void DailyRewardsLink::OnDestroy() {
    if (const DailyRewardsSimpleUI* panel = KeptPanel()) SetActive(panel->canvas, false);
}

}  // namespace game
