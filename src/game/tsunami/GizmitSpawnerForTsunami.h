#pragma once

#include <string_view>

#include "game/tsunami/TsunamiPoints.h"

namespace game {

/// Keeps free points stocked with gizmits. A point's label reads "VIS" while it is busy and "CD" while it
/// cools down.
class GizmitSpawnerForTsunami final : public TsunamiPoints {
public:
    std::vector<GizmitType> gizmitTypes;
    std::vector<engine::Ref<engine::SceneObject>> spawnPoints;
    float defaultLife = 60;  ///< Seconds, when the roll gives 0 or less.

private:
    void OnCreate() override;
    void Stock(int index) override { SpawnGizmit(index); }
    void Manage(int index, float dt) override;
    float BeginCooldown(int index) override;

    void SpawnGizmit(int index);
    float GetLife(const GizmitType* type) const;
    void SetTimerText(int index, float seconds, std::string_view label) const;

    /// Seconds rolled at each point's last spawn. Only the label shows them, for one frame: how long a
    /// gizmit stays is its own visibility time.
    std::vector<float> lifeTimers;
};

}  // namespace game
