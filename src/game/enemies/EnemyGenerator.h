#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

/// Names the object that holds a level's enemies. It does nothing: they are all placed with the scene.
class EnemyGenerator final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> generatorParent;
};

}  // namespace game
