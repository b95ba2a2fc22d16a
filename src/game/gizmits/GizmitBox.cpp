#include "game/gizmits/GizmitBox.h"

#include "engine/scene/Pool.h"
#include "game/gizmits/Gizmit.h"

namespace game {

void GizmitBox::OnCreate() {
    currentHealth = std::max(std::min(currentHealth, maxHealth), 0.0f);
    if (!spawnPoint) spawnPoint = Object();
}

void GizmitBox::TakeDamage(float dmg) {
    if (currentHealth <= 0) return;
    currentHealth -= dmg;
    if (currentHealth <= 0) Break();
}

void GizmitBox::Break() {
    GetWorld().Spawn(breakFx, {Object().Position()});
    SpawnGizmit();
    Object().SetActive(false);
}

void GizmitBox::SpawnGizmit() {
    if (gizmitPrefabs.empty()) return;
    const engine::Template& prefab = gizmitPrefabs[GetRandom().IndexIn(gizmitPrefabs)];
    const engine::Pose pose = (spawnPoint ? *spawnPoint : Object()).WorldPose();
    engine::SceneObject* released =
        usePooling ? GetWorld().Use<engine::Pool>().Spawn(prefab, pose) : GetWorld().Spawn(prefab, pose);

    // One from the pool may have been sold out of the player's hands, and nobody could pick it up.
    if (Gizmit* gizmit = released ? released->Get<Gizmit>() : nullptr) gizmit->ForgetPastLife();
}

}  // namespace game
