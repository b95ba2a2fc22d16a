#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace game {

/// A trigger that sends the player elsewhere.
class Portal final : public engine::Component, public engine::ContactListener {
public:
    engine::Ref<engine::SceneObject> nextPortal;  ///< The pose to arrive in, clear of any portal's trigger.

    void TeleportToNextPortal(engine::SceneObject& player) const;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
