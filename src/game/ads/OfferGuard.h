#pragma once

#include "engine/scene/Component.h"

namespace game {

class InterstitialAdsScheduler;

/// Marks the scheduler as busy while any panel is open or the player is held in place, so that no offer
/// lands on top of a panel or under a finger that is reeling in.
class OfferGuard final : public engine::Component {
public:
    engine::Ref<InterstitialAdsScheduler> scheduler;

private:
    void OnUpdate(float dt) override;
};

}  // namespace game
