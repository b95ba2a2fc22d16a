#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class BaseController;
class Gizmit;

/// A place for one gizmit. In a player's base it earns cash, which the player collects by walking onto
/// the slot's collider, and by walking on while standing there.
class BaseSlot final : public engine::Component, public engine::ContactListener {
public:
    bool isFilled = false;  ///< By a gizmit, or by a reservation for one that is on its way.
    engine::Ref<Gizmit> currentGizmit;
    std::int32_t storedCash = 0;  ///< Stops at its type's limit.
    engine::Ref<BaseController> myBase;
    engine::Ref<engine::Text> cashText;
    float tickInterval = 1;  ///< Seconds.
    float timer = 0;         ///< Seconds towards the next tick.
    bool canSell = false;
    bool canPickUp = false;
    engine::Ref<engine::SceneObject> gizmitContainer;

    engine::Event<> onCollected;  ///< For effects.

    /// Where its gizmit sits: the container, or the slot's own object without one.
    engine::SceneObject& Seat() const { return gizmitContainer ? *gizmitContainer : Object(); }
    bool HoldsGizmit() const { return isFilled && currentGizmit; }

    /// The only way into a slot. It gives the gizmit the base's owner but leaves its state alone.
    void AssignGizmit(Gizmit* gizmit);
    /// Empties the slot for a pick-up, keeping the cash.
    void ClearSlotVisualOnly();
    /// Empties the slot and its cash, without telling the gizmit.
    void ClearSlot();
    bool CanPickUp() const { return HoldsGizmit() && canPickUp; }
    /// The cash and the gizmit's price together; 0 without a gizmit.
    std::int32_t GetSellAmount() const;
    void Sell();
    void UpdateUI();

private:
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool IsInPlayerBase() const;
    void Collect();
    /// What came in while the player stood on the slot is paid at the player's next step.
    void CollectUnderfoot();
    void Vacate();

    engine::Ref<engine::SceneObject> visitor;  ///< The player, while on the slot.
    engine::Vec3 visitorFrom{};                ///< Where the player stood when there was last nothing to pay.
    double lastCollected = -1000;              ///< Game time.
};

}  // namespace game
