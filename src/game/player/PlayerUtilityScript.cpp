/*
 * Sells speed and capacity in fixed steps. Both go through one Ladder, which holds a saved value
 * in range, finds the next value and looks up its price. Showing a panel or completing a purchase
 * ends in InitPanels, which corrects the save and refills both panels, so the texts and buttons
 * follow the saved values.
 */
#include "game/player/PlayerUtilityScript.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/save/SaveManager.h"

namespace game {

using namespace engine;

namespace {

/// The values that one upgrade passes through.
struct Ladder {
    int base;
    int step;
    int top;

    int Clamp(int value) const { return std::clamp(value, base, top); }
    // Never passes the top: speed 45 gives 50, and 50 gives min(50, 45) + 5, again 50.
    int After(int value) const { return std::min(value, top - step) + step; }

    // The rung is the number of whole steps above the base: speed 30 gives (30 - 15) / 5 = 3, the
    // fourth price. Values beyond the list take its last price. An empty list makes the step free,
    // and must be caught first, as the upper bound of the clamp would be -1.
    std::int64_t Price(const std::vector<std::int64_t>& prices, std::int64_t value) const {
        if (prices.empty()) return 0;
        const auto rung = std::clamp<std::int64_t>((value - base) / step, 0, std::ssize(prices) - 1);
        return prices[static_cast<std::size_t>(rung)];
    }
};

using Upgrades = PlayerUtilityScript;
constexpr Ladder kSpeed{Upgrades::BaseSpeed, Upgrades::SpeedStep, Upgrades::MaxSpeed};
constexpr Ladder kCapacity{Upgrades::BaseCapacity, Upgrades::CapacityStep, Upgrades::MaxCapacity};

struct Panel {
    Ref<Text> current, upgraded, price;
    Ref<Button> buy;
};

// At the top the upgraded text repeats the current value, the price reads MAX and the button is
// disabled.
void Fill(const Panel& panel, const Ladder& ladder, int value, std::int64_t price) {
    const bool forSale = value < ladder.top;
    if (panel.current) panel.current->SetText(std::to_string(value));
    if (panel.upgraded) panel.upgraded->SetText(std::to_string(ladder.After(value)));
    if (panel.price) panel.price->SetText(forSale ? "$" + Upgrades::FormatMoney(price) : "MAX");
    if (panel.buy) panel.buy->interactable = forSale;
}

}  // namespace

int PlayerUtilityScript::SavedSpeed() {
    return kSpeed.Clamp(CurrentSave().playerspeed);
}

int PlayerUtilityScript::SavedCapacity() {
    return kCapacity.Clamp(CurrentSave().playercapacity);
}

std::int64_t PlayerUtilityScript::GetSpeedPrice(int currentSpeed) const {
    return kSpeed.Price(speedUpgradePrices, currentSpeed);
}

std::int64_t PlayerUtilityScript::GetCapacityPrice(int currentCapacity) const {
    return kCapacity.Price(capacityUpgradePrices, currentCapacity);
}

std::string PlayerUtilityScript::FormatMoney(std::int64_t amount) {
    if (amount < 1000) return std::to_string(amount);
    return text::Compact(static_cast<double>(amount), text::LargestUnit::Billions);
}

void PlayerUtilityScript::ShowSpeedPanel() {
    SetActive(speedPanel, true);
    SetActive(capacityPanel, false);
    InitPanels();
}

void PlayerUtilityScript::ShowCapacityPanel() {
    SetActive(speedPanel, false);
    SetActive(capacityPanel, true);
    InitPanels();
}

void PlayerUtilityScript::HideallPanels() {
    SetActive(speedPanel, false);
    SetActive(capacityPanel, false);
}

void PlayerUtilityScript::InitPanels() {
    const int speed = SavedSpeed();
    const int capacity = SavedCapacity();
    GameSaveData& save = CurrentSave();
    // Written to disk only if the clamp changed something, so merely opening a panel with good
    // values does not save.
    if (speed != save.playerspeed || capacity != save.playercapacity) {
        save.playerspeed = speed;
        save.playercapacity = capacity;
        SaveManager::Instance->SaveGame();
    }
    Fill({currentSpeedText, upgradedSpeedText, speedPriceText, speedBuyButton}, kSpeed, speed,
         GetSpeedPrice(speed));
    Fill({currentCapacityText, upgradedCapacityText, capacityPriceText, capacityBuyButton}, kCapacity,
         capacity, GetCapacityPrice(capacity));
}

void PlayerUtilityScript::BuySpeed() {
    const int speed = SavedSpeed();
    // The step starts from the clamped value but is written over the raw one: a saved speed of 3
    // counts as 15 and becomes 20. At the top nothing is charged.
    if (speed < MaxSpeed) Buy(CurrentSave().playerspeed, kSpeed.After(speed), GetSpeedPrice(speed));
}

void PlayerUtilityScript::BuyCapacity() {
    const int capacity = SavedCapacity();
    if (capacity < MaxCapacity) {
        Buy(CurrentSave().playercapacity, kCapacity.After(capacity), GetCapacityPrice(capacity));
    }
}

// savedValue refers into the current save, so assigning it changes the save itself. The money is
// taken first, and a refusal leaves the value untouched. The panels are refilled last, to show the
// new value and the next price.
void PlayerUtilityScript::Buy(std::int32_t& savedValue, int upgraded, std::int64_t price) {
    const auto& manager = GameManager::Instance;
    if (!manager) return;
    if (!manager->TrySpendPlayerMoney(price)) return manager->ShowCenterMessage("Not enough money!");
    manager->ShowMoneyDeduct(price);
    savedValue = upgraded;
    SaveManager::Instance->SaveGame();
    InitPanels();
}

}  // namespace game
