#include "game/level/GameManager.h"

namespace game {

// Without a shop manager these open nothing.

void GameManager::ActiveGameShop() {}

void GameManager::OpenWeaponShopPanel() {}

void GameManager::CloseWeaponShopPanel() {}

}  // namespace game
