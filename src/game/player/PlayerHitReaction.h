#pragma once

#include <string>
#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "game/player/EnemyHitReceiver.h"

namespace engine {
class Animator;
}

namespace game {

class PlayerActionMaster;

/// Knocks the player down at an enemy's hit or a wave, and opens a stall when its zone is entered.
class PlayerHitReaction final : public engine::Component,
                                public engine::ContactListener,
                                public EnemyHitReceiver {
public:
    engine::Ref<engine::Animator> animator;
    /// Switched off while the player is down, and all switched on afterwards.
    std::vector<engine::Ref<engine::SceneObject>> movementComponents;
    float knockbackDistance = 2;     ///< Metres.
    float knockbackDuration = 0.2f;  ///< Seconds.
    float downDuration = 1.5f;       ///< Seconds on the ground after the slide.
    std::string blowTriggerName = "Blow";
    std::string getUpTriggerName = "GetUp";

    /// Ignored while down, and while the intro is due.
    void OnHitByEnemy(engine::Vec3 hitFrom) override;
    bool IsDown() const { return isDown; }
    /// Where the blow that began the last knock-down came from.
    engine::Vec3 LastHitFrom() const { return lastHitFrom; }
    /// Does nothing while the intro is due.
    void SetMovementEnabled(bool enabled);
    /// Lets the next zone react although none has been left.
    void ResetHitFlag() { _Hit = false; }
    engine::Routine CoHit(engine::Vec3 hitFrom);

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void PutWeaponsAway();
    void RestoreWeapons();
    void Trigger(const std::string& name);
    void Slide(engine::Vec3 offset);

    // The hand items as they were before the fall.
    float savedLayerBase = 0, savedLayerSlap = 0, savedLayerRod = 0;
    bool savedBaseObjActive = false, savedSlapObjActive = false, savedRodObjActive = false;

    bool isDown = false;
    engine::Vec3 lastHitFrom = engine::kZero;
    engine::Ref<PlayerActionMaster> actionMaster;
    bool _Hit = false;  ///< One latch for all four zones: set by the one that reacts, cleared by leaving any.
};

}  // namespace game
