#pragma once

#include <vector>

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
    /// Shown in place of the carrying goal while the gizmit is carried out in the run.
    engine::Ref<engine::SceneObject> farFromHomeGoal;

    /// A goal of the moment, shown in place of the others while its cue is shown.
    struct Moment {
        engine::Ref<engine::SceneObject> cue, goal;
    };
    std::vector<Moment> moments;  ///< Of two at once, the first.

private:
    void OnLateUpdate(float dt) override;
};

}  // namespace game
