#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace game {

class GizmitSpawner;

/// Paces all lanes over the time played.
class GizmitSpawnDirector final : public engine::Component {
public:
    std::vector<engine::Ref<GizmitSpawner>> lanes;
    engine::Curve spawnIntervalOverTime;         ///< From seconds played to a factor on every interval.
    std::vector<float> laneIntervalMultipliers;  ///< By position in `lanes`; 1 for those beyond it.
    float playTime = 0;                          ///< Seconds.

private:
    void OnUpdate(float dt) override;
};

}  // namespace game
