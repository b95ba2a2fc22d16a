#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class Text;
}

namespace game {

/// Keeps the on-screen controls telling what the player can do at this moment.
class PlayerPrompts final : public engine::Component {
public:
    /// The on-screen R. Shown only while that key would steal, which the interact button never does.
    engine::Ref<engine::SceneObject> stealKey;
    engine::Ref<engine::Text> interactCaption;
    engine::Ref<engine::SceneObject> emptyHandedGoal, carryingGoal;  ///< One of the two is shown.

private:
    void OnLateUpdate(float dt) override;
};

}  // namespace game
