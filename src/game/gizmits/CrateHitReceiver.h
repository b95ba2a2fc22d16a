#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace game {

/// Lets the player's swings damage the GizmitBox of its object, which must also hold its collider.
class CrateHitReceiver final : public engine::Component, public engine::ContactListener {
public:
    float damagePerHit = 10;
    engine::Ref<engine::SceneObject> wobbler;  ///< Squashed by each hit. May be none.

private:
    void OnTriggerEnter(engine::Collider& other) override;

    void Wobble() const;
};

}  // namespace game
