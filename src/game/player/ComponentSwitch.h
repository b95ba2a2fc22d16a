#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// Switches components of other objects on and off with its own object, for those who can only switch
/// whole objects.
class ComponentSwitch final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Component>> components;

private:
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }

    void Switch(bool on) const {
        for (const auto& component : components) {
            if (component) component->SetEnabled(on);
        }
    }
};

}  // namespace game
