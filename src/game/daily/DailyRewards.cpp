/*
 * Works out which day's reward can be claimed from the stored day and time of the last claim.
 * CheckRewards sets availableReward at the start, on each pause change and after each claim. Claim
 * hands the day to its listeners, stores it with the time and checks again, which brings
 * availableReward to 0 until a day has passed.
 */
#include "game/daily/DailyRewards.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveTogether.h"

namespace game {

using engine::DateTime;

void DailyRewards::OnStart() {
    TakeLocalTime();
    isInitialized = true;
    // Restored before CheckRewards, because EffectiveTime adds it. The entry holds hours, the
    // field seconds.
    debugTime = Preferences().GetInt(kDebugTimeKey) * DateTime::kHour;
    CheckRewards();
    onInitialize.Raise(false, "");
}

void DailyRewards::OnAppPause(bool paused) {
    DailyRewardsCore::OnAppPause(paused);
    CheckRewards();
}

void DailyRewards::CheckRewards() {
    if (!ReadLastClaim()) {
        availableReward = 1;
        return;
    }

    const double elapsed = EffectiveTime().SecondsSince(lastRewardTime);
    engine::log::Info(" Last claim was {} hours ago.", static_cast<std::int64_t>(elapsed / DateTime::kHour));

    // A clock that was set back counts as days passed, too.
    const auto days = static_cast<std::int64_t>(std::abs(elapsed) / DateTime::kDay);
    const bool cycleComplete = lastReward == CycleLength();
    if (days == 0) {
        availableReward = 0;
        return;
    }

    // A gap does not restart the cycle: after day 3, day 4 is next even five days later. In a
    // cycle of 7, day 7 leads back to day 1.
    availableReward = cycleComplete ? 1 : lastReward + 1;
    if (days > 1) {
        engine::log::Info(" Prize advance after gap ");
    } else if (cycleComplete) {
        lastReward = 0;
    } else {
        engine::log::Info(" Player can claim prize {}", availableReward);
    }
}

bool DailyRewards::ReadLastClaim() {
    lastReward = Preferences().GetInt(kLastRewardKey);
    // A stored day outside the cycle, such as 9 with 7 rewards, counts as 0, but the wait since
    // the stored time still applies.
    if (lastReward < 0 || lastReward > CycleLength()) lastReward = 0;

    const std::string stored = Preferences().GetString(kLastRewardTimeKey);
    if (stored.empty()) return false;

    const auto time = DateTime::Parse(stored);
    lastRewardTime = time.value_or(DateTime{});
    if (time) return true;

    engine::log::Warning("[DailyRewards] The time of the last claim is unreadable, so it does not count.");
    lastReward = 0;
    return false;
}

// Gives 4 hours in seconds when 20 have passed, and turns negative after 24.
double DailyRewards::GetTimeDifference() const {
    return DateTime::kDay - EffectiveTime().SecondsSince(lastRewardTime);
}

// Day 0 gives null, which is how Claim turns down a call when nothing is available.
const Reward* DailyRewards::GetReward(int day) const {
    return day >= 1 && day <= std::ssize(rewards) ? &rewards[static_cast<std::size_t>(day - 1)] : nullptr;
}

void DailyRewards::Claim(std::string_view logEnding) {
    // Read once before the event, so a listener that triggers CheckRewards cannot change which day
    // is stored.
    const int day = availableReward;
    if (const Reward* prize = GetReward(day)) {
        // The listener pays the prize and saves it, so the claim must reach the disk in the same write: a
        // crash in between would pay it twice or not at all.
        const engine::SaveTogether together{GetWorld()};
        onClaimPrize.Raise(day);
        engine::log::Info("[DailyRewards] Day {} claimed! Reward = {} {}{}", day, prize->reward, prize->unit,
                          logEnding);
        // Clamped because converting a double outside the range of int is undefined. The cast then
        // drops part hours, so 1.5 is stored as 1.
        const double hours = std::clamp<double>(debugTime / DateTime::kHour, INT32_MIN, INT32_MAX);
        Preferences().SetInt(kLastRewardKey, day);
        Preferences().SetString(kLastRewardTimeKey, EffectiveTime().ToText());
        Preferences().SetInt(kDebugTimeKey, static_cast<int>(hours));
    } else {
        engine::log::Error("Error! The player is trying to claim the same reward twice.");
    }
    CheckRewards();
}

// Only the entries go; availableReward keeps its value until the next CheckRewards.
void DailyRewards::Reset() {
    for (const char* key : {kLastRewardKey, kLastRewardTimeKey, kDebugTimeKey}) Preferences().Delete(key);
}

engine::PreferenceStore& DailyRewards::Preferences() const {
    return GetWorld().Service<engine::PreferenceStore>();
}

int DailyRewards::CycleLength() const {
    return std::min(static_cast<int>(rewards.size()), lastShownDay);
}

}  // namespace game
