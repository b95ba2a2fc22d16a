/*
 * Finds the entry for a rod id and returns the catch template of the highest tier that the given
 * fill reaches, or an empty template when it reaches none.
 */
#include "game/fishing/FishingRewardConfig.h"

#include <algorithm>

namespace game {

FishingRewardConfig::Result FishingRewardConfig::Evaluate(std::int32_t fishingRodID, float fill01) const {
    const FishingRodReward* entry = GetFishingRodReward(fishingRodID);
    if (!entry) return {.tierName = "None"};

    const Tier* reached = nullptr;
    for (const std::optional<Tier>& tier : entry->rewardOptions) {
        if (!tier) continue;
        // With minimums 0, 0.4 and 0.8, a fill of 0.5 takes the second tier, and the third ends
        // the search.
        if (tier->minFill <= fill01) {
            reached = &*tier;
        } else if (reached) {
            break;
        }
    }
    return {.gizmitPrefab = reached ? reached->gizmitPrefab : engine::Template{}};
}

const FishingRewardConfig::FishingRodReward* FishingRewardConfig::GetFishingRodReward(
    std::int32_t fishingid) const {
    const auto entry = std::ranges::find(fishingRodRewards, fishingid, &FishingRodReward::fishingrodID);
    return entry == fishingRodRewards.end() ? nullptr : &*entry;
}

}  // namespace game
