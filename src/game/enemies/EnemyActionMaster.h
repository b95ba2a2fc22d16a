#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/player/PoseLayers.h"

namespace engine {
class Animator;
}

namespace game {

/// The melee strikes and the weapons of a rival or the monster. It takes no notice of the enemies' pause.
class EnemyActionMaster final : public engine::Component {
public:
    /// Seconds beyond the cooldown for which a strike holds its attack slot.
    static constexpr float kSlotMargin = 0.1f;

    engine::Ref<engine::SceneObject> target;  ///< The player, when unset.
    engine::LayerMask playerLayer;
    float attackRange = 2.5f;                     ///< Metres; also the radius of the hit sphere.
    float hitImpactDelay = 0.25f;                 ///< Seconds from the start of a strike to its hit.
    float attackCooldown = 1.6f;                  ///< Seconds between the starts of two strikes.
    float rotateTowardsTargetSpeed = 10;          ///< Share of the remaining turn, per second.
    engine::Ref<engine::SceneObject> facingRoot;  ///< What turns to the target; its own object when unset.

    engine::Ref<engine::Animator> animator;
    std::string hitTriggerName = "Hit";
    std::string slapTriggerName = "Slap";
    int baseBallLayerIndex = pose::kBat;
    int slapHandLayerIndex = pose::kSlap;
    engine::Ref<engine::SceneObject> baseBallObj;
    engine::Ref<engine::SceneObject> slapHandObj;

    bool autoAttack = true;         ///< Decides on strikes by itself.
    float decisionInterval = 1.2f;  ///< Seconds.
    float attackChancePerCheck = 0.4f;
    int maxSimultaneousAttackers = 1;  ///< Self-decided strikes, counted over all enemies.

    /// Starts a strike when the target is in reach and the cooldown is over. It lands whatever follows.
    bool TryAttack();
    bool IsAttacking() const { return isAttacking; }
    void SetTarget(engine::SceneObject* newTarget) { target = newTarget; }

    // Equipping is silent either way.
    void EquipBaseBall(bool /*playSfx*/) { Hold(true, false); }
    void EquipSlapHand(bool /*playSfx*/) { Hold(false, true); }
    void DisableAllWeapons() { Hold(false, false); }
    void SetWeaponLayers(float baseBallWeight, float slapHandWeight);
    /// Hides both models, and changes nothing else.
    void SetAllWeaponsInactive();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float dt) override;

    void Hold(bool bat, bool slapHand);
    float DistanceToTarget() const;
    void PlayStrike();
    engine::Routine DelayedHitImpact();
    void RotateTowardsTarget();
    void AutoAttackTick();
    static engine::Routine HoldAttackerSlot(float seconds);

    static inline int currentAttackers = 0;

    bool hasBaseBallBat = false;
    bool hasSlapHand = false;
    bool isAttacking = false;
    double lastAttackTime = -999;
    double nextDecisionTime = 0;
};

}  // namespace game
