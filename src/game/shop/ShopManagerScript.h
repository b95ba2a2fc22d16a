#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/shop/CharacterInfo.h"
#include "game/shop/FishingRodInfo.h"
#include "game/shop/SpecialWeaponInfo.h"

namespace engine {
class Button;
}

namespace game {

class CharacterInfoInShop;
class CoinsItemsScript;
class FishInfoInShop;
class SpecialWeaponInfoInShop;

/// Holds the shop's panel, its four pages and the item catalogues for the whole run. Every scene reference is
/// optional.
class ShopManagerScript final : public engine::Component {
public:
    static inline engine::Ref<ShopManagerScript> Instance;

    /// The tab buttons.
    engine::Ref<engine::Button> coinshop, characterinfoshop, fishingrodshop, specialweaponshop;

    // The pages. Each is shown by activating its object.
    engine::Ref<CoinsItemsScript> coinsItemsScript;
    engine::Ref<CharacterInfoInShop> characterInfoInShop;
    engine::Ref<FishInfoInShop> fishingRodInfoInShop;
    engine::Ref<SpecialWeaponInfoInShop> specialWeaponsInfoInShop;

    float activeScale = 1.1f;  ///< Of the tab button of the page shown.
    float inactiveScale = 1;

    // Every reader shares these, and with them the items' run-time flags.
    std::shared_ptr<CharacterInfo> characterInfo;
    std::shared_ptr<FishingRodInfo> fishingRodInfo;
    std::shared_ptr<SpecialWeaponInfo> specialweaponsInfo;

    engine::Ref<engine::SceneObject> shopPanel;

    /// Pauses the enemies and opens the panel on the coin page.
    void ActivePanel();

    void ShowCoinShop();
    void ShowCharacterShop();
    void showFishingRodShop();
    void SpecialWeaponShop();
    static void SetButtonScale(const engine::Ref<engine::Button>& button, float scale);

    void CloseClicked();
    /// Closes the weapon page and the panel, and lets the stalls' zones react to the player again.
    static void ClosenWeaponShopPanel();

private:
    enum class Page { Coins, Characters, Rods, Weapons };

    void OnCreate() override;

    void ShowPage(Page page);
};

}  // namespace game
