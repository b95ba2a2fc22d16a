/*
 * Tests buying speed and carrying capacity: the price taken, the record saved, the texts on both
 * panels and the limits at either end. Purchases change the record at once, while the running
 * player keeps its old capacity.
 */
#include "PlayerTest.h"
#include "game/player/PlayerUtilityScript.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class Upgrades : public PlayerTest {
protected:
    Upgrades() {
        for (Ref<Text>* label : Labels()) *label = NewLabel();
        upgrades.speedBuyButton = NewObject().Add<Button>();
        upgrades.capacityBuyButton = NewObject().Add<Button>();
        Step();
    }

    // Holds the addresses of the script's own fields, so that the constructor can fill them and
    // Panels read them through one list. For each upgrade the order is current value, next value,
    // price.
    std::vector<Ref<Text>*> Labels() {
        return {&upgrades.currentSpeedText,    &upgrades.upgradedSpeedText,    &upgrades.speedPriceText,
                &upgrades.currentCapacityText, &upgrades.upgradedCapacityText, &upgrades.capacityPriceText};
    }

    std::string Panels() {
        std::string texts;
        for (const Ref<Text>* label : Labels()) texts += (texts.empty() ? "" : " ") + (*label)->GetText();
        return texts;
    }

    PlayerUtilityScript& upgrades = NewObject("Upgrades").Add<PlayerUtilityScript>();
};

TEST_F(Upgrades, AStepIsPaidSavedAndTakesEffectOnlyLater) {
    Record().playerMoney = 9'999;
    upgrades.BuySpeed();
    EXPECT_EQ(Notice(), "Not enough money!");
    EXPECT_EQ(Record().playerspeed, 15);

    // Covers 10,000 for speed and 5,000,000 for capacity to the last unit, so the balance ends at
    // 0.
    Record().playerMoney = 5'010'000;
    upgrades.BuySpeed();
    upgrades.BuyCapacity();
    EXPECT_EQ(Panels(), "20 25 $1M 2 3 $10M");
    EXPECT_EQ(Stored().playerMoney, 0);
    EXPECT_EQ(Stored().playerspeed, 20);
    EXPECT_EQ(Stored().playercapacity, 2);
    EXPECT_EQ(player.carryCapacity, 1);
}

TEST_F(Upgrades, NothingIsSoldBeyondTheTop) {
    Record().playerspeed = 45;
    Record().playercapacity = 4;
    Record().playerMoney = 3'000'000'000;
    upgrades.ShowSpeedPanel();
    EXPECT_EQ(Panels(), "45 50 $700M 4 5 $160M");

    // The first round takes 700M and 160M, which leaves 2,140M; the second finds both at the top
    // and takes nothing. The balance is beyond 32 bits throughout the check.
    for (int i = 0; i < 2; ++i) {
        upgrades.BuySpeed();
        upgrades.BuyCapacity();
    }
    EXPECT_EQ(Panels(), "50 50 MAX 5 5 MAX");
    EXPECT_EQ(Record().playerMoney, 2'140'000'000);
    EXPECT_FALSE(upgrades.speedBuyButton->interactable || upgrades.capacityBuyButton->interactable);
}

TEST_F(Upgrades, SavedValuesOutOfRangeArePutRightWhenAPanelOpens) {
    Record().playerspeed = 12;
    Record().playercapacity = 99;
    // Opening one panel corrects and stores both values: 12 rises to 15, and 99 falls to 5.
    upgrades.ShowCapacityPanel();
    EXPECT_EQ(Panels(), "15 20 $10K 5 5 MAX");
    EXPECT_EQ(Stored().playerspeed, 15);
    EXPECT_EQ(Stored().playercapacity, 5);
}

TEST(UpgradePrices, TakeTheirUnitFromTheExactAmount) {
    // The unit is chosen before rounding: 999,999,999 is short of a billion, so it stays in
    // millions and rounds to 1000M. A negative amount gets no unit.
    const std::pair<std::int64_t, const char*> table[] = {
        {-2'000, "-2000"},     {999, "999"},           {10'000, "10K"},         {1'500'000, "1.5M"},
        {700'000'000, "700M"}, {999'999'999, "1000M"}, {2'540'000'000, "2.5B"},
    };
    for (const auto& [amount, shown] : table) {
        EXPECT_EQ(PlayerUtilityScript::FormatMoney(amount), shown) << amount;
    }
}

}  // namespace
}  // namespace test
