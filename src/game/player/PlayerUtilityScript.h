#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The panels that sell run speed and carry capacity. A purchase is saved at once, and takes effect when
/// the next level loads. The scene binds the buttons.
class PlayerUtilityScript final : public engine::Component {
public:
    static constexpr int BaseSpeed = 15;  ///< Metres per second, as are the next two.
    static constexpr int SpeedStep = 5;
    static constexpr int MaxSpeed = 50;
    static constexpr int BaseCapacity = 1;
    static constexpr int CapacityStep = 1;
    static constexpr int MaxCapacity = 5;

    engine::Ref<engine::SceneObject> speedPanel, capacityPanel;
    engine::Ref<engine::Text> currentSpeedText, upgradedSpeedText, speedPriceText;
    engine::Ref<engine::Button> speedBuyButton;
    engine::Ref<engine::Text> currentCapacityText, upgradedCapacityText, capacityPriceText;
    engine::Ref<engine::Button> capacityBuyButton;

    // The price of each step, from the first.
    std::vector<std::int64_t> speedUpgradePrices{10'000,     1'000'000,   5'000'000,  10'000'000,
                                                 80'000'000, 160'000'000, 700'000'000};
    std::vector<std::int64_t> capacityUpgradePrices{5'000'000, 10'000'000, 80'000'000, 160'000'000};

    void ShowSpeedPanel();
    void ShowCapacityPanel();
    void HideallPanels();
    void BuySpeed();
    void BuyCapacity();
    /// Fills both panels, after putting saved values that are out of range right.
    void InitPanels();

    std::int64_t GetSpeedPrice(int currentSpeed) const;
    std::int64_t GetCapacityPrice(int currentCapacity) const;
    static std::string FormatMoney(std::int64_t amount);

    // The saved values, held within their ranges.
    static int SavedSpeed();
    static int SavedCapacity();

private:
    void Buy(std::int32_t& savedValue, int upgraded, std::int64_t price);
};

}  // namespace game
