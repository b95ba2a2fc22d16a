#pragma once

#include "engine/scene/Component.h"

namespace game {

class InterstitialAdsScheduler;

/// Marks the scheduler as busy while any panel is open, so that no offer lands on top of one.
class OfferGuard final : public engine::Component {
public:
    engine::Ref<InterstitialAdsScheduler> scheduler;

private:
    void OnUpdate(float dt) override;
};

}  // namespace game
