#pragma once

#include "engine/scene/Component.h"

namespace game {

class InterstitialAdsScheduler;

/// Marks the scheduler as busy while any panel is open, the player is held in place or knocked down, carries
/// a gizmit, is out past the run line or is warned of a wave, so that no offer lands on top of a panel, under
/// a finger that is reeling in, or over a moment in which the player could lose something.
class OfferGuard final : public engine::Component {
public:
    engine::Ref<InterstitialAdsScheduler> scheduler;
    engine::Ref<engine::SceneObject> runLine;      ///< Where the run begins, towards +z. None without a run.
    engine::Ref<engine::SceneObject> waveWarning;  ///< Shown while a wave closes on the player.

private:
    void OnUpdate(float dt) override;
    bool IsPlayerBusy() const;
};

}  // namespace game
