#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Control;
}

namespace game {

class InterstitialAdsScheduler;

/// Marks the scheduler as busy while any panel is open, the player is held in place or knocked down, carries
/// a gizmit, is out past the run line or is warned of a wave, so that no offer lands on top of a panel, under
/// a finger that is reeling in, or over a moment in which the player could lose something. So it does while
/// the player walks or has a finger on the controls, while the money pop-up or a notice tells of a catch, a
/// find or a collection, and for a short calm after any of these, so that an offer comes only when the player
/// has paused.
class OfferGuard final : public engine::Component {
public:
    engine::Ref<InterstitialAdsScheduler> scheduler;
    engine::Ref<engine::SceneObject> waveWarning;  ///< Shown while a wave closes on the player.
    std::vector<engine::Ref<engine::Control>>
        controls;  ///< That a finger may rest on: the stick, the look area.

    float calmSeconds = 3;    ///< Of game time after the last busy moment.
    float stillSpeed = 0.3f;  ///< Metres a second below which the player stands.

private:
    void OnUpdate(float dt) override;
    bool IsPlayerBusy() const;
    bool IsPlayerActive(float dt);
    bool ShowsMoment() const;

    engine::Vec3 lastPosition{0};
    double busyUntil = 0;  ///< Game time.
};

}  // namespace game
