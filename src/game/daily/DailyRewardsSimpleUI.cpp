/*
 * Drives the reward clock and mirrors its state in the tiles, the claim buttons and the countdown.
 * Claims, clock jumps and resets all go through UpdateUI, which has the clock check what is due
 * and then sets readyToClaim; while that is false, OnUpdate watches for the end of the wait. A
 * claim passes from a button, or from the video's callback, to the clock, and its coins are
 * credited in the onClaimPrize handler, not in the button's own code.
 */
#include "game/daily/DailyRewardsSimpleUI.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/AdRequests.h"
#include "game/daily/DailyRewardUI.h"
#include "game/daily/DailyRewards.h"
#include "game/menus/MainMenuScript.h"
#include "game/sound/AudioManager.h"

namespace game {

using engine::DateTime;

void DailyRewardsSimpleUI::OnCreate() {
    SetActive(canvas, false);
    dailyRewards = Object().Get<DailyRewards>();
    if (dailyRewards) {
        const auto firstGap = std::ranges::find_if(dailyRewardsUI, [](const auto& tile) { return !tile; });
        // Days count from 1, so the index of the first gap is also the last day of the unbroken
        // row: with tiles for days 1 and 2 and none for day 3, it is 2. Without a gap it is the
        // number of tiles.
        dailyRewards->lastShownDay = static_cast<int>(firstGap - dailyRewardsUI.begin());
    } else {
        engine::log::Error("[DailyRewardsUI] The panel's object has no clock.");
        // OnEnable, OnStart and OnUpdate use the clock without a test, so a panel without one has
        // to stay disabled.
        SetEnabled(false);
    }
}

void DailyRewardsSimpleUI::OnEnable() {
    dailyRewards->onClaimPrize.Add(*this, &DailyRewardsSimpleUI::OnClaimPrize);
    dailyRewards->onInitialize.Add(*this, &DailyRewardsSimpleUI::OnInitialize);
}

void DailyRewardsSimpleUI::OnDisable() {
    // A panel that OnCreate disabled for want of a clock can still come through here.
    if (!dailyRewards) return;
    dailyRewards->onClaimPrize.Remove(*this);
    dailyRewards->onInitialize.Remove(*this);
}

void DailyRewardsSimpleUI::OnStart() {
    InitializeDailyRewardsUI();
    SetActive(panelDebug, isDebug);
    WireButtons();
    UpdateUI();
}

void DailyRewardsSimpleUI::OnUpdate(float /*dt*/) {
    // Time has to move on even while a day waits to be claimed, so this comes before the early
    // return.
    dailyRewards->TickTime();
    if (readyToClaim) return;

    // The panel lives through every level, where nobody reads the countdown until it runs out.
    const bool hidden = canvas && !canvas->Object().IsActive();
    if (!hidden || dailyRewards->GetTimeDifference() <= 0) ShowTimeDue(GetTimeRemainingText());
}

void DailyRewardsSimpleUI::InitializeDailyRewardsUI() {
    const std::vector<Reward>& rewards = dailyRewards->rewards;
    engine::log::Info("[DailyRewardsUI] rewards = {}, ui = {}", rewards.size(), dailyRewardsUI.size());
    if (dailyRewardsUI.empty()) {
        return engine::log::Warning(
            "DailyRewardsUI list is empty! Please assign your reward UI objects manually in the Inspector.");
    }

    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const int day = static_cast<int>(i) + 1;
        // Setup stops at the first gap, where lastShownDay ends too, so a tile beyond it gets no
        // day or reward.
        if (i >= dailyRewardsUI.size() || !dailyRewardsUI[i]) {
            return engine::log::Warning(
                "Not enough UI elements assigned for reward day {}. Please add more DailyRewardUI "
                "references.",
                day);
        }
        DailyRewardUI& tile = *dailyRewardsUI[i];
        tile.day = day;
        tile.reward = rewards[i];
        tile.Initialize();
    }
}

void DailyRewardsSimpleUI::WireButtons() {
    const auto bind = [this](const engine::Ref<engine::Button>& button, auto action) {
        if (button) button->onClick.Add(*this, action);
    };
    bind(buttonClaim, &DailyRewardsSimpleUI::Claim);
    bind(buttonclaim2x, &DailyRewardsSimpleUI::RequestDoubledClaim);
    bind(buttonCloseReward, &DailyRewardsSimpleUI::CloseResult);
    bind(buttonAdvanceDay, [this] { AdvanceClock(DateTime::kDay); });
    bind(buttonAdvanceHour, [this] { AdvanceClock(DateTime::kHour); });
    bind(buttonReset, &DailyRewardsSimpleUI::ResetClock);
    bind(buttonReloadScene, [this] { GetWorld().LoadScene(GetWorld().SceneName()); });
}

void DailyRewardsSimpleUI::OnInitialize(bool error, const std::string& /*errorMessage*/) {
    if (error) return;

    const bool available = dailyRewards->availableReward > 0;
    UpdateUI();
    engine::log::Info("isReward Acvailable{}", engine::text::Bool(available));
    // The menu gets the opposite flag, so a due reward opens the panel in place of the menu.
    SetActive(canvas, available);
    if (MainMenuScript::Instance) MainMenuScript::Instance->ActiveMainMenuPanel(!available);
    ShowTimeDue(GetTimeRemainingText());
}

void DailyRewardsSimpleUI::UpdateUI() {
    using enum DailyRewardUI::DailyRewardState;

    dailyRewards->CheckRewards();
    bool claimable = false;
    for (int day = 0; const auto& tile : dailyRewardsUI) {
        ++day;
        // An empty slot still uses up its day number, and a due day without a tile leaves the
        // panel unclaimable.
        if (!tile) continue;
        // With lastReward 2 and availableReward 3, days 1 and 2 show as claimed, day 3 as
        // available and day 4 onwards as unavailable. The available day is tested first, so it
        // wins over lastReward.
        if (day == dailyRewards->availableReward) {
            tile->state = UNCLAIMED_AVAILABLE;
            claimable = true;
        } else {
            tile->state = day <= dailyRewards->lastReward ? CLAIMED : UNCLAIMED_UNAVAILABLE;
        }
        tile->Refresh();
    }

    SetActive(buttonClaim, claimable);
    SetActive(claimbuttonParent, claimable);
    ShowTimeDue(claimable ? "" : CountdownText());
    readyToClaim = claimable;
}

std::string DailyRewardsSimpleUI::GetTimeRemainingText() {
    if (dailyRewards->GetTimeDifference() <= 0) {
        // UpdateUI overwrites this with whether a tile can be claimed, so the end of the wait
        // alone does not decide it.
        readyToClaim = true;
        UpdateUI();
    }
    return CountdownText();
}

std::string DailyRewardsSimpleUI::CountdownText() const {
    const double left = dailyRewards->GetTimeDifference();
    if (left <= 0) return "You can claim your reward!";
    return fmt::format("Come back in {} for your next reward", DailyRewards::GetFormattedTime(left));
}

void DailyRewardsSimpleUI::ShowTimeDue(std::string_view text) {
    if (textTimeDue) textTimeDue->SetText(text);
}

void DailyRewardsSimpleUI::ActiveRewardUI() {
    PlayButtonClick();
    SetActive(canvas, true);
}

void DailyRewardsSimpleUI::DdailyRewardadvance() {
    RequestRewardedVideo({*this, &DailyRewardsSimpleUI::AdvanceDayRewardedEvent});
}

void DailyRewardsSimpleUI::AdvanceDayRewardedEvent() {
    SetActive(canvas, true);
    AdvanceClock(DateTime::kDay);
}

void DailyRewardsSimpleUI::Claim() {
    PlayEffect("Reward");
    dailyRewards->ClaimPrize();
    FinishClaim();
}

void DailyRewardsSimpleUI::RequestDoubledClaim() {
    PlayEffect("Reward");
    RequestRewardedVideo({*this, &DailyRewardsSimpleUI::ClaimDoubled});
}

void DailyRewardsSimpleUI::ClaimDoubled() {
    engine::log::Info("[DailyRewards] Showing rewarded ad for 2x claim...");
    // OnClaimPrize reads this flag to double the credit, so it must be set before the claim.
    isRewarded = true;
    engine::log::Info("[DailyRewards] Rewarded ad completed — giving 2x reward!");
    dailyRewards->ClaimPrize2x();
    FinishClaim();
}

void DailyRewardsSimpleUI::FinishClaim() {
    readyToClaim = false;
    UpdateUI();
    if (MainMenuScript::Instance) MainMenuScript::Instance->Updateusercoins();
}

void DailyRewardsSimpleUI::OnClaimPrize(int day) {
    const Reward* prize = dailyRewards->GetReward(day);
    if (!prize) return;

    SetActive(panelReward, true);
    // A prize of 50 credits 50, or 100 when doubled. ReadRewards keeps amounts small enough to
    // double; the saturating sum also covers rewards set in another way.
    const int amount = isRewarded ? engine::SaturatingAdd(prize->reward, prize->reward) : prize->reward;
    if (MainMenuScript::Instance) MainMenuScript::Instance->Updatecash(amount);
    if (textReward) {
        textReward->SetText(prize->reward > 0 ? fmt::format("You got {} {}!", amount, prize->unit)
                                              : fmt::format("You got {}!", prize->unit));
    }
    isRewarded = false;
}

void DailyRewardsSimpleUI::CloseResult() {
    SetActive(panelReward, false);
    SetActive(canvas, dailyRewards->keepOpen);

    // The next day is due at once, but its buttons come back only with a refresh, such as a video's.
    AdvanceClock(DateTime::kDay);
    // AdvanceClock runs UpdateUI, which shows this parent again when the new day is claimable, so
    // it can be hidden only afterwards. readyToClaim is then true, and OnUpdate leaves it hidden.
    SetActive(claimbuttonParent, false);

    PlayEffect("CashRegister");
    SetActive(canvas, false);
}

void DailyRewardsSimpleUI::AdvanceClock(double seconds) {
    // The offset adds up over debug buttons, videos and closed results alike, until ResetClock
    // clears it.
    dailyRewards->debugTime += seconds;
    UpdateUI();
}

void DailyRewardsSimpleUI::ResetClock() {
    dailyRewards->Reset();
    dailyRewards->debugTime = 0;
    dailyRewards->lastRewardTime = {};
    readyToClaim = false;
    UpdateUI();
}

}  // namespace game
