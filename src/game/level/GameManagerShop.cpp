/*
 * Opens the shop and switches its weapon page, reaching both through the shared ShopManagerScript
 * instance.
 */
#include "game/level/GameManager.h"

#include "engine/core/Log.h"
#include "game/shop/ShopManagerScript.h"
#include "game/shop/SpecialWeaponInfoInShop.h"

namespace game {
namespace {

void ShowWeaponPage(bool shown) {
    const auto& shop = ShopManagerScript::Instance;
    // Without a weapon page the shop panel is left as it is too, so the panel is never switched
    // here on its own.
    if (!shop || !shop->specialWeaponsInfoInShop) return;
    SetActive(shop->specialWeaponsInfoInShop, shown);
    SetActive(shop->shopPanel, shown);
}

}  // namespace

void GameManager::ActiveGameShop() {
    if (!ShopManagerScript::Instance) return engine::log::Error("There is no shop to open.");
    ShopManagerScript::Instance->ActivePanel();
}

void GameManager::OpenWeaponShopPanel() {
    ShowWeaponPage(true);
}

void GameManager::CloseWeaponShopPanel() {
    ShowWeaponPage(false);
}

}  // namespace game
