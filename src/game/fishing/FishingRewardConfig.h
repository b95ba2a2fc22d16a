#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace game {

/// What each rod catches, by how full the tap bar ended.
struct FishingRewardConfig {
    struct Tier {
        float minFill = 0;              ///< The lowest fill that earns it.
        engine::Template gizmitPrefab;  ///< None catches nothing.
    };

    struct FishingRodReward {
        std::int32_t fishingrodID = 0;
        /// In ascending order: each reaches up to the next one's `minFill`. Empty places are skipped.
        std::vector<std::optional<Tier>> rewardOptions = std::vector<std::optional<Tier>>(3);
    };

    struct Result {
        std::string tierName;  ///< "None" for a rod without an entry, and otherwise empty.
        engine::Template gizmitPrefab;
    };

    std::vector<FishingRodReward> fishingRodRewards;

    Result Evaluate(std::int32_t fishingRodID, float fill01) const;
    /// The first entry for that rod, or none.
    const FishingRodReward* GetFishingRodReward(std::int32_t fishingid) const;
};

}  // namespace game
