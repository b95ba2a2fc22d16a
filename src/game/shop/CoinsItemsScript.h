#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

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
