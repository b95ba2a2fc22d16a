#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/player/PoseLayers.h"

namespace engine {
class Animator;
}

namespace game {

class Gizmit;

/// Lets the player take the nearest gizmit that has no owner, by the pick-up button or the key E. It is free.
class PlayerGizmitBuyer final : public engine::Component {
public:
    float interactRadius = 3;  ///< Metres.
    engine::LayerMask gizmitLayer;
    engine::Ref<engine::SceneObject> detectCenter;  ///< This object when left unset.
    engine::Ref<engine::SceneObject> carryPoint;    ///< The player's hold point when left unset.
    engine::Ref<engine::Animator> playerAnimator;   ///< The player's animator when left unset.
    int carryLayerIndex = pose::kCarry;
    engine::Ref<Gizmit> nearest;

    void OnBuyButtonPressed();
    void TryBuy();
    void DetectNearest();
    void UpdateBuyButton() const;

    /// The free gizmits within reach at the last search, `nearest` among them.
    const std::vector<engine::Ref<Gizmit>>& Candidates() const { return candidates; }

private:
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnDisable() override { ForgetNearest(); }

    void ForgetNearest();

    std::vector<engine::Ref<Gizmit>> candidates;
};

}  // namespace game
