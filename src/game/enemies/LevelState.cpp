/*
 * Reads the level's pause flag and its player for the enemies; without a GameManager the answer is
 * unpaused, and an unset target stays unset.
 */
#include "game/enemies/LevelState.h"

#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"

namespace game {

bool AreEnemiesPaused() {
    return GameManager::Instance && GameManager::Instance->PauseGame;
}

void DefaultToPlayer(engine::Ref<engine::SceneObject>& target) {
    const auto& manager = GameManager::Instance;
    if (!target && manager && manager->playerActionMaster) target = manager->playerActionMaster->Object();
}

}  // namespace game
