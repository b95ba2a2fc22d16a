#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
class Button;
class Collider;
class Image;
}  // namespace engine

namespace game {

class BaseSlot;
class EnemyHitReaction;
class Gizmit;
class PlayerHitReaction;

/// The one handle through which a level reaches the player. It fronts the context button, carrying and
/// the hand items, each in a file of its own.
class PlayerActionMaster final : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using HitRecord = engine::Event<>;

    static constexpr float kPlaceRadius = 3;  ///< Metres within which an empty slot takes a gizmit.
    static constexpr const char* kCarryLimitNotice = "Carry limit reached!";

    static inline HitRecord OnHitRecord;  ///< Every swing of the bat, the slap hand or a special weapon.
    static inline engine::Event<> OnPlayerPickedGizmit;
    static inline engine::Event<> OnPlayerDroppedGizmit;

    float interactRadius = 2.4f;  ///< Metres within which a slotted gizmit can be taken.
    engine::LayerMask gizmitLayer;
    ObjectRef gizmitHoldPoint;
    engine::Ref<engine::Animator> animator;  ///< Found at or below this object when left unset.
    /// Places or picks up; bound at start. The Image on its object is given the icon of either.
    engine::Ref<engine::Button> interactButton;
    engine::Ref<engine::Image> stealFillBar;          ///< Kept hidden.
    int carryCapacity = 1;                            ///< Read from the save record at start only.
    std::vector<engine::Ref<Gizmit>> carriedGizmits;  ///< The first is placed or sold first.
    std::map<const Gizmit*, engine::Ref<BaseSlot>> carryOriginSlots;

    // At most one is set.
    bool hasBaseBallBat = false;
    bool hasslapHand = false;
    bool hasFishingRod = false;
    bool hasspecialWeapon = false;

    float hitRange = 3;            ///< Metres.
    float hitImpactDelay = 0.25f;  ///< Seconds from a swing to its hit.
    ObjectRef PlayerControlers;    ///< The on-screen controls.
    ObjectRef BaseBallObj, slapHandObj, fishingrodobj;
    engine::Ref<engine::Collider> batHitbox;
    float batHitboxTime = 0.15f;                       ///< Seconds.
    engine::Ref<PlayerHitReaction> playerhitReaction;  ///< Found on this object at start.
    ObjectRef specialWeaponsParent;  ///< One child for each weapon, in the order of their ids.

    // The context button.

    void UpdateInteractButton();
    void OnInteractButtonClicked();
    /// Places, or picks up from an own slot. Only the key steals.
    void OnInteractDown();
    void OnInteractUp();

    // Carrying.

    Gizmit* carriedGizmit() const;
    bool IsCarrying() const { return carriedGizmit() != nullptr; }
    int GetCarriedGizmitCount() const { return static_cast<int>(carriedGizmits.size()); }
    bool CanCarryMore() const { return GetCarriedGizmitCount() < carryCapacity; }
    std::int32_t GetNextCarriedSellPrice() const;
    std::int32_t GetCarriedSellValue() const;
    void RefreshCarryCapacityFromSave();

    Gizmit* GetNearestGizmitInSlot() const;
    /// Slots of rival bases are found too.
    static BaseSlot* FindNearestEmptySlot(engine::World& world, engine::Vec3 position);

    /// Adds a gizmit that the caller has already attached to the hand.
    void RegisterCarriedGizmit(Gizmit* gizmit);
    /// Takes the nearest gizmit out of its slot, whoever owns it.
    void TryPickUp();
    void TryPlace();
    bool TryReturnCarriedToLastSlot();
    bool SellOneCarriedGizmit();
    /// Scatters all that is carried on the ground, without an owner.
    void DropCarriedGizmits(engine::Vec3 dropOrigin);
    void DespwandCarriedGizmit();

    // Hand items.

    void ToggleBaseBall() { Toggle(hasBaseBallBat); }
    void ToggleSlapHand() { Toggle(hasslapHand); }
    void ToggleFishingRod() { Toggle(hasFishingRod); }
    void ToggleSpecialWeapon() { Toggle(hasspecialWeapon); }
    void DisableAllWeapons();

    // Swings have no cooldown, and do nothing without their item.
    void TriggerBaseBallAnim();
    void TriggerSlapHandAnim();
    void TriggerSpecialWeaponAnim();

    void OnHitButtonPressed();
    engine::Routine DelayedHitImpact();
    /// The nearest one that is standing.
    EnemyHitReaction* FindNearestEnemyInRange(float detectionRadius) const;
    engine::Routine EnableBatHitbox();

private:
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnDisable() override;

    static bool IsInEnemyBase(const BaseSlot& slot);

    void Carry(Gizmit& gizmit, BaseSlot* origin);
    Gizmit* ReleaseFirst();
    void ReleaseAll();
    void RefreshCarryPose();
    void DropOnGround(Gizmit& gizmit, engine::Vec3 dropOrigin);

    void Toggle(bool& hasItem);
    void ClearItemFlags();
    void ShowHeldItem();
    void ShowSpecialWeapon();
    void Swing(const char* trigger);
};

}  // namespace game
