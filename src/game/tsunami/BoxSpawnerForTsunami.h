#pragma once

#include "game/tsunami/TsunamiPoints.h"

namespace game {

class TsunamiBox;

/// The field of breakable boxes. Each point goes round: a box, the gizmit that it releases, a cooldown.
class BoxSpawnerForTsunami final : public TsunamiPoints {
public:
    struct BoxRarityConfig {
        GizmitRarity rarity = GizmitRarity::Common;
        std::vector<engine::Template> boxPrefabs;
        std::vector<GizmitType> gizmitTypes;
        float maxHealth = 20;  ///< A box has a multiple of 10 up to this; a Common one at least 50.
        std::vector<engine::Ref<engine::SceneObject>> spawnPoints;
    };

    /// Points are numbered through these in order.
    std::vector<BoxRarityConfig> rarityConfigs;
    // Seconds, for every point of an Epic group, whatever `rarityTimings` says.
    float epicCooldownMin = 15;
    float epicCooldownMax = 20;

    void OnBoxBroken(int index, TsunamiBox& box);

private:
    /// What a point of the field has besides its gizmit.
    struct Site {
        const BoxRarityConfig* pointConfig = nullptr;
        bool isEpicSlot = false;
        engine::Ref<engine::SceneObject> activeBox;
        const BoxRarityConfig* activeConfig = nullptr;  ///< The group of its last box.
    };

    void OnCreate() override { BuildPointArrays(); }
    void Stock(int index) override { SpawnBox(index); }
    void Manage(int index, float dt) override;
    float BeginCooldown(int index) override;

    void BuildPointArrays();
    void SpawnBox(int index);
    engine::Template PickBoxPrefab(const BoxRarityConfig& config) const;
    float GetRandomHealth(const BoxRarityConfig& config) const;
    void SpawnGizmit(int index, const BoxRarityConfig* config, const engine::SceneObject* spawnOverride);
    float GetCooldownForSlot(bool epicSlot, const GizmitType* type) const;
    void SetTimerText(int index, float seconds, bool clear = false) const;
    void ClearTimerText(int index) const { SetTimerText(index, 0, true); }

    std::vector<Site> sites;
};

}  // namespace game
