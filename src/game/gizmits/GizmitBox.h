#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

/// A crate that bursts when its health runs out, and leaves a free gizmit standing in its place.
class GizmitBox final : public engine::Component {
public:
    float maxHealth = 30;
    float currentHealth = 30;
    std::vector<engine::Template> gizmitPrefabs;
    engine::Ref<engine::SceneObject> spawnPoint;  ///< The crate's own object when none.
    bool usePooling = true;
    engine::Template breakFx;  ///< Must clean up after itself. May be none.

    void TakeDamage(float dmg);
    void Break();
    void SpawnGizmit();

private:
    void OnCreate() override;
};

}  // namespace game
