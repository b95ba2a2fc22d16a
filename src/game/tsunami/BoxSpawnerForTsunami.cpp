/*
 * Runs each point of the box field through its round. SpawnBox places a box, the box reports back
 * through OnBoxBroken, and a gizmit is released in its place. Manage then waits for the gizmit to
 * go and the cooldown to run out before it spawns the next box. A point and its site share one
 * index, so both lists must keep the same order and length.
 */
#include "game/tsunami/BoxSpawnerForTsunami.h"

#include "engine/core/NumberText.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Text.h"
#include "game/gizmits/Gizmit.h"
#include "game/sound/AudioManager.h"
#include "game/tsunami/TsunamiBox.h"

namespace game {

using namespace engine;

namespace {

constexpr float kHealthStep = 10;
constexpr float kFallbackHealth = 50;
constexpr float kLeastCommonHealth = 50;

}  // namespace

// Adds a site for each point, in the same step. Sites hold pointers into rarityConfigs, so that
// list must not grow or shrink afterwards.
void BoxSpawnerForTsunami::BuildPointArrays() {
    for (const BoxRarityConfig& config : rarityConfigs) {
        for (const auto& transform : config.spawnPoints) {
            AddPoint(transform);
            Site& site = sites.emplace_back();
            site.pointConfig = &config;
            site.isEpicSlot = config.rarity == GizmitRarity::Epic;
        }
    }
}

void BoxSpawnerForTsunami::Manage(int index, float dt) {
    Point& point = points[index];
    if (point.busy && point.activeGizmit) {
        return SetTimerText(index, static_cast<float>(point.activeGizmit->visibilityTime));
    }

    ClearTimerText(index);
    // The gizmit is gone: this frame just frees the point, and the cooldown starts to count down
    // on the next one.
    if (point.busy) {
        point.busy = false;
    } else if (sites[index].activeBox) {
        // A standing box holds the point, however long it takes to be broken.
        return;
    } else if (point.cooldownTimer > 0) {
        // May end below 0: with 0.01 left, a step of 0.02 gives -0.01, and the box comes on the
        // next call.
        point.cooldownTimer -= dt;
    } else {
        SpawnBox(index);
    }
}

void BoxSpawnerForTsunami::SetTimerText(int index, float seconds, bool clear) const {
    if (Text* timer = TimerText(index))
        timer->SetText(clear ? "" : text::Fixed(std::max(seconds, 0.0f)) + "s");
}

// Boxes.

void BoxSpawnerForTsunami::SpawnBox(int index) {
    // When this or the prefab is missing, no box is recorded, so Manage tries again on its next
    // idle frame.
    const Ref<SceneObject>& transform = points[index].transform;
    if (!transform) return;
    Site& site = sites[index];
    const Template prefab = PickBoxPrefab(*site.pointConfig);
    if (!prefab) return;

    site.activeBox = GetWorld().Use<Pool>().Spawn(prefab, transform->WorldPose());
    site.activeConfig = site.pointConfig;
    auto* box = site.activeBox->Get<TsunamiBox>();
    if (!box) return;

    const Vec3 position = transform->Position();
    // Changes the height alone; x and z stay those of the point.
    if (box->yPos != 0) box->Object().SetPosition({position.x, box->yPos, position.z});
    box->Init(this, index, GetRandomHealth(*site.pointConfig));
}

Template BoxSpawnerForTsunami::PickBoxPrefab(const BoxRarityConfig& config) const {
    return config.boxPrefabs.empty() ? Template{} : config.boxPrefabs[GetRandom().IndexIn(config.boxPrefabs)];
}

float BoxSpawnerForTsunami::GetRandomHealth(const BoxRarityConfig& config) const {
    if (config.maxHealth <= 0) return kFallbackHealth;
    // Steps of 10, and at least one. A maximum of 80 gives 8 steps and so 10 to 80; a maximum of 4
    // rounds to 0 and is raised to 1, which gives 10. For a Common box, results of 10 to 40 then
    // become 50.
    const int mostSteps = std::max(text::RoundHalfEven(config.maxHealth / kHealthStep), 1);
    const float health = kHealthStep * static_cast<float>(1 + GetRandom().Integer(0, mostSteps));
    return config.rarity == GizmitRarity::Common ? std::max(health, kLeastCommonHealth) : health;
}

void BoxSpawnerForTsunami::OnBoxBroken(int index, TsunamiBox& box) {
    if (!IsPoint(index)) return;
    Site& site = sites[index];
    // A box that the site no longer holds is not returned to the pool from here.
    if (site.activeBox == &box.Object()) {
        GetWorld().Use<Pool>().Return(box.Object());
        site.activeBox = nullptr;
    }
    PlayEffect("Pop");
    SpawnGizmit(index, site.activeConfig, box.gizmitSpawnPoint.Get());
}

// Gizmits.

void BoxSpawnerForTsunami::SpawnGizmit(int index, const BoxRarityConfig* config,
                                       const SceneObject* spawnOverride) {
    if (!config) return;
    // The box's own spawn point goes first, and the field's point is used when it has none.
    const SceneObject* place = spawnOverride ? spawnOverride : points[index].transform.Get();
    const GizmitType* type = PickType(config->gizmitTypes);
    if (type && place) Release(index, *type, place->WorldPose());
}

float BoxSpawnerForTsunami::BeginCooldown(int index) {
    ClearTimerText(index);
    return GetCooldownForSlot(sites[index].isEpicSlot, points[index].lastSpawnedType);
}

float BoxSpawnerForTsunami::GetCooldownForSlot(bool epicSlot, const GizmitType* type) const {
    // The group of the point decides here, not the type released: an Epic point keeps its own
    // range whichever gizmit came out of it.
    return epicSlot ? Roll(epicCooldownMin, epicCooldownMax, defaultCooldown) : GetCooldown(type);
}

}  // namespace game
