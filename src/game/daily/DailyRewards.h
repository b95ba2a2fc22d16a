#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "game/daily/DailyRewardsCore.h"
#include "game/daily/Reward.h"

namespace engine {
class PreferenceStore;
}

namespace game {

/// Decides which day of the reward cycle can be claimed: the next one, 24 hours after each claim. Days count
/// from 1. Its state lives in three preference entries, and it credits nothing itself. A claim is stored
/// with whatever its listeners save, in one write.
class DailyRewards final : public DailyRewardsCore<DailyRewards> {
public:
    static constexpr const char* kLastRewardTimeKey = "LastRewardTime";
    static constexpr const char* kLastRewardKey = "LastReward";
    static constexpr const char* kDebugTimeKey = "DebugTime";

    std::vector<Reward> rewards;  ///< One for each day of the cycle.
    engine::DateTime lastRewardTime;
    int availableReward = 0;  ///< The day that can be claimed; 0 for none.
    int lastReward = 0;       ///< The day claimed last; 0 for none.
    bool keepOpen = true;
    engine::Event<int> onClaimPrize;  ///< With the day, before the claim is stored.
    double debugTime = 0;             ///< Seconds added to `now`. Each claim stores its whole hours.

    /// The cycle starts again after this day even when there are more rewards, since no tile would show them.
    int lastShownDay = std::numeric_limits<int>::max();

    /// Works out `availableReward` from the stored entries.
    void CheckRewards();
    /// Seconds until 24 hours have passed since the last claim.
    double GetTimeDifference() const;
    /// None for a day outside the list.
    const Reward* GetReward(int day) const;

    void ClaimPrize() { Claim(")"); }
    /// The doubling is left to whoever listens to `onClaimPrize`.
    void ClaimPrize2x() { Claim(" )"); }

    /// Deletes the stored entries.
    void Reset();

private:
    void OnStart() override;
    void OnAppPause(bool paused) override;

    engine::PreferenceStore& Preferences() const;
    engine::DateTime EffectiveTime() const { return now.Plus(debugTime); }
    int CycleLength() const;
    /// Fills `lastReward` and `lastRewardTime`. False when nothing has been claimed yet.
    bool ReadLastClaim();
    void Claim(std::string_view logEnding);
};

}  // namespace game
