/*
 * Opens, switches and closes the shop. Opening pauses the enemies and lands on the coin page;
 * every tab handler goes through ShowPage, which turns on one page, turns off the others and
 * scales the tab buttons to match. CloseClicked resumes the enemies before it hides the panel,
 * whereas ClosenWeaponShopPanel hides the weapon page and panel and clears the player's hit flag
 * without touching the enemies.
 */
#include "game/shop/ShopManagerScript.h"

#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "game/enemies/EnemyHordeBrain.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerHitReaction.h"
#include "game/shop/CharacterInfoInShop.h"
#include "game/shop/CoinsItemsScript.h"
#include "game/shop/FishInfoInShop.h"
#include "game/shop/SpecialWeaponInfoInShop.h"
#include "game/sound/AudioManager.h"

namespace game {

void ShopManagerScript::OnCreate() {
    // A later scene may bring its own copy; the first instance stays, so whatever others reach
    // through Instance is not replaced.
    if (Instance && Instance != this) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossScenes();
}

void ShopManagerScript::ActivePanel() {
    if (EnemyHordeBrain::Instance) EnemyHordeBrain::Instance->PauseEnemies();
    SetActive(shopPanel, true);
    // Plays the button click as well, through ShowPage.
    ShowCoinShop();
}

void ShopManagerScript::ShowCoinShop() {
    ShowPage(Page::Coins);
}

void ShopManagerScript::ShowCharacterShop() {
    ShowPage(Page::Characters);
}

void ShopManagerScript::showFishingRodShop() {
    ShowPage(Page::Rods);
}

void ShopManagerScript::SpecialWeaponShop() {
    ShowPage(Page::Weapons);
}

void ShopManagerScript::ShowPage(Page page) {
    PlayButtonClick();
    SetActive(coinsItemsScript, page == Page::Coins);
    SetActive(characterInfoInShop, page == Page::Characters);
    SetActive(fishingRodInfoInShop, page == Page::Rods);
    SetActive(specialWeaponsInfoInShop, page == Page::Weapons);

    const auto scaleOf = [&](Page tab) { return tab == page ? activeScale : inactiveScale; };
    SetButtonScale(coinshop, scaleOf(Page::Coins));
    SetButtonScale(characterinfoshop, scaleOf(Page::Characters));
    SetButtonScale(fishingrodshop, scaleOf(Page::Rods));
    SetButtonScale(specialweaponshop, scaleOf(Page::Weapons));
}

void ShopManagerScript::SetButtonScale(const engine::Ref<engine::Button>& button, float scale) {
    if (button && button->Object().Get<engine::Rect>()) button->Object().SetLocalScale(scale);
}

void ShopManagerScript::CloseClicked() {
    if (EnemyHordeBrain::Instance) EnemyHordeBrain::Instance->ResumeEnemies();
    PlayButtonClick();
    SetActive(shopPanel, false);
    if (GameManager::Instance) ClosenWeaponShopPanel();
}

// Being static, this works through Instance and can be called with no shop manager present; each
// part is skipped when its object is missing.
void ShopManagerScript::ClosenWeaponShopPanel() {
    if (Instance) SetActive(Instance->specialWeaponsInfoInShop, false);
    if (GameManager::Instance) {
        const auto& player = GameManager::Instance->playerActionMaster;
        if (player && player->playerhitReaction) player->playerhitReaction->ResetHitFlag();
    }
    if (Instance) SetActive(Instance->shopPanel, false);
}

}  // namespace game
