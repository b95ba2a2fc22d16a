#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace game {

/// Opens the trigger collider of its object for a moment after each swing, and damages the boxes it meets.
class SwingPickaxe final : public engine::Component, public engine::ContactListener {
public:
    static constexpr float kDamage = 10;

    float hitImpactDelay = 0.25f;             ///< Seconds from the swing until the hitbox opens.
    engine::Ref<engine::Collider> batHitbox;  ///< Taken from this object whenever it is enabled.
    float batHitboxTime = 0.15f;              ///< Seconds.

    /// Begins one window. Windows overlap freely, and the end of any closes the hitbox.
    void EnableCollider() { StartRoutine(EnableBatHitbox()); }
    engine::Routine EnableBatHitbox();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
