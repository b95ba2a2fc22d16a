#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace game {

/// Sends wave after wave from one point to another, each of one to three pooled objects with speeds of their
/// own. Disabling it gives its object up to the pool.
class TsunamiMover final : public engine::Component {
public:
    std::vector<engine::Template> objectPrefabs;  ///< Tagged `tags::kTsunami`, to knock the player down.
    engine::Ref<engine::SceneObject> startPoint;  ///< Their parent on the way; this object when left empty.
    engine::Ref<engine::SceneObject> endPoint;
    float minSpeed = 1;                             ///< Metres per second.
    float maxSpeed = 5;                             ///< Metres per second.
    engine::Ref<engine::SceneObject> warningImage;  ///< Shown while a wave is under way. Optional.

    bool AllObjectsFinishedMoving() const { return objectsReachedEnd >= totalWaveObjects; }

private:
    void OnStart() override;
    void OnDisable() override;

    bool CanSendWaves() const;
    engine::Routine SpawnObjects();
    void SpawnObject();
    engine::Routine MoveObject(engine::Ref<engine::SceneObject> wave, float speed);

    std::int32_t currentWaveObjects = 0;
    std::int32_t totalWaveObjects = 0;
    std::int32_t objectsReachedEnd = 0;
};

}  // namespace game
