#pragma once

#include "engine/scene/Component.h"
#include "game/daily/Reward.h"

namespace engine {
class Text;
}

namespace game {

/// The tile of one day.
class DailyRewardUI final : public engine::Component {
public:
    enum class DailyRewardState { UNCLAIMED_AVAILABLE, UNCLAIMED_UNAVAILABLE, CLAIMED };
    enum class RewardType { Coins, Character };

    bool showRewardName = false;  ///< The unit follows the amount.
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::SceneObject> claimedStamp;
    engine::Ref<engine::SceneObject> highlight;
    int day = 0;  ///< Counted from 1.
    Reward reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_AVAILABLE;
    RewardType rewardType = RewardType::Coins;

    /// Writes the text.
    void Initialize();
    /// Shows the state.
    void Refresh();
};

}  // namespace game
