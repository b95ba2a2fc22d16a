#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "game/gizmits/GizmitType.h"

namespace game {

class Gizmit;

/// How one lane treats one rarity.
struct RarityLaneSettings {
    GizmitRarity rarity = GizmitRarity::Common;
    float weightMultiplier = 1;
    float speedMultiplier = 1;
};

/// A lane: sends gizmits of random types from one point to another at a steady pace. Its types are also
/// the register in which saved gizmits are found again, whether the lane is active or not.
class GizmitSpawner final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> spawnPoint;  ///< The lane's own object when none.
    engine::Ref<engine::SceneObject> endPoint;    ///< Without one, gizmits stay where they appear.
    float spawnInterval = 2;                      ///< Seconds, before `globalInterval`.
    std::int32_t maxActiveGizmits = 10;
    float freeMoveSpeed = 2;  ///< Metres per second, before the rarity's factor.
    std::vector<GizmitType> gizmitTypes;
    double nextSpawnTime = 0;      ///< Game time.
    std::int32_t activeCount = 0;  ///< Comes down only for gizmits that walk to the end.
    std::vector<RarityLaneSettings> rarityLaneSettings;  ///< The first entry of a rarity counts.
    float globalInterval = 1;                            ///< The director's factor on the interval.

    void TrySpawn();
    /// None when no type with a template has any weight here.
    const GizmitType* GetWeightedRandomType() const;
    const RarityLaneSettings* GetLaneSettings(GizmitRarity rarity) const;
    float GetLaneRarityMultiplier(GizmitRarity rarity) const;
    float GetLaneSpeedMultiplier(GizmitRarity rarity) const;
    void SetGlobalSpawnInterval(float interval) { globalInterval = interval; }
    /// Frees the gizmit's place in the count, and returns it to the pool.
    void OnGizmitRemoved(Gizmit* gizmit);

private:
    void OnUpdate(float dt) override;
};

}  // namespace game
