#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace game {

/// A trigger that opens the shop, once for each time the player walks in.
class ShopTrigger final : public engine::Component, public engine::ContactListener {
public:
    bool isentered = false;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
