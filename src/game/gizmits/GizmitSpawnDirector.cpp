/*
 * Adds up the time played and on each update sets every lane's interval factor: the curve's value
 * times the lane's multiplier, so 0.5 and 1.2 give 0.6.
 */
#include "game/gizmits/GizmitSpawnDirector.h"

#include "game/gizmits/GizmitSpawner.h"

namespace game {

void GizmitSpawnDirector::OnUpdate(float dt) {
    playTime += dt;
    const float factor = spawnIntervalOverTime.Evaluate(playTime);
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        const float laneFactor = i < laneIntervalMultipliers.size() ? laneIntervalMultipliers[i] : 1;
        if (lanes[i]) lanes[i]->SetGlobalSpawnInterval(factor * laneFactor);
    }
}

}  // namespace game
