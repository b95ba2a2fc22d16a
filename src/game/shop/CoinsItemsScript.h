#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

/// What a free-coins video pays, wherever it is offered.
inline constexpr std::int64_t kFreeCoins = 60000;

/// The shop's coin page: coins for a rewarded video.
class CoinsItemsScript final : public engine::Component {
public:
    engine::Ref<engine::Button> freecoinsButton;

    void WireButtons();
    void FreeCoinsevent();
    /// The reward. It reaches storage with the next save.
    void FreeCoinsClickedEvent();

private:
    void OnStart() override { WireButtons(); }
};

}  // namespace game
