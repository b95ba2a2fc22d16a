/*
 * Runs one lane: when its next spawn time comes, it draws a type by weight, takes a gizmit from
 * the pool and sends it towards the end point. OnGizmitRemoved brings the gizmit back to the pool
 * and lowers the count that limits the lane.
 */
#include "game/gizmits/GizmitSpawner.h"

#include "engine/core/Log.h"
#include "engine/scene/Pool.h"
#include "game/gizmits/Gizmit.h"
#include "game/gizmits/WeightedChoice.h"

namespace game {

void GizmitSpawner::OnUpdate(float /*dt*/) {
    if (GetTime().HasReached(nextSpawnTime)) TrySpawn();
}

void GizmitSpawner::TrySpawn() {
    // A full lane leaves the spawn time as it is, so the check repeats on each update and a freed
    // place is filled without another wait.
    if (activeCount >= maxActiveGizmits) return;

    const GizmitType* type = GetWeightedRandomType();
    const engine::Pose start = (spawnPoint ? *spawnPoint : Object()).WorldPose();
    Gizmit* gizmit = type ? SpawnFromPool(GetWorld(), *type, start, this) : nullptr;
    if (!gizmit) {
        engine::log::Warning("[GizmitSpawner] No valid type/prefab.");
        // Waiting after a failure keeps the warning from being logged on every update.
        nextSpawnTime = GetTime().now + spawnInterval;
        return;
    }

    ++activeCount;
    if (endPoint) gizmit->StartFreeMove(endPoint.Get(), GetLaneSpeedMultiplier(type->rarity) * freeMoveSpeed);
    nextSpawnTime = GetTime().now + spawnInterval * globalInterval;
}

const GizmitType* GizmitSpawner::GetWeightedRandomType() const {
    return ChooseWeighted(gizmitTypes, GetRandom(), [this](const GizmitType& type) -> std::optional<float> {
        // A type without a template takes no part at all, while a negative weight counts as 0. A
        // weight of 2 in a lane with a multiplier of 1.5 counts as 3.
        if (!type.prefab) return std::nullopt;
        return std::max(type.weight, 0.0f) * GetLaneRarityMultiplier(type.rarity);
    });
}

const RarityLaneSettings* GizmitSpawner::GetLaneSettings(GizmitRarity rarity) const {
    const auto match = std::ranges::find(rarityLaneSettings, rarity, &RarityLaneSettings::rarity);
    return match == rarityLaneSettings.end() ? nullptr : &*match;
}

float GizmitSpawner::GetLaneRarityMultiplier(GizmitRarity rarity) const {
    const RarityLaneSettings* settings = GetLaneSettings(rarity);
    return settings ? settings->weightMultiplier : 1;
}

float GizmitSpawner::GetLaneSpeedMultiplier(GizmitRarity rarity) const {
    const RarityLaneSettings* settings = GetLaneSettings(rarity);
    return settings ? settings->speedMultiplier : 1;
}

void GizmitSpawner::OnGizmitRemoved(Gizmit* gizmit) {
    activeCount = std::max(activeCount - 1, 0);
    if (gizmit) GetWorld().Use<engine::Pool>().Return(gizmit->Object());
}

}  // namespace game
