/*
 * Provides the shared starting point for the shop tests. The constructor fills the catalogues
 * before any step runs, so pages and stands added by tests find them when they start.
 */
#pragma once

#include "game/shop/ShopManagerScript.h"
#include "support/GameTest.h"

namespace test {

/// A level manager and a shop manager with three small catalogues that hold the same four items.
class ShopTest : public GameTest {
protected:
    ShopTest() {
        shop.characterInfo = std::make_shared<game::CharacterInfo>();
        shop.specialweaponsInfo = std::make_shared<game::SpecialWeaponInfo>();
        shop.fishingRodInfo = std::make_shared<game::FishingRodInfo>();
        int id = 0;
        for (const game::CatalogueItem& item : std::initializer_list<game::CatalogueItem>{
                 {.name = "First", .price = 100, .unlockedByDefault = true},
                 {.name = "Second", .price = 1500, .adsToUnlock = 3},
                 {.name = "Gift", .price = 0},
                 {.name = "Last", .price = 4000, .adsToUnlock = 0}}) {
            ++id;
            shop.characterInfo->characters.push_back({item, id});
            shop.specialweaponsInfo->weapons.push_back({item, id});
            // Rods all get the same id on purpose: tests that expect 2, 3 or 4 in the save pass
            // only if rods go by their position in the list.
            shop.fishingRodInfo->rods.push_back({item, 99});
        }
    }

    game::GameManager& level = AddGameManager();
    game::ShopManagerScript& shop = NewObject("Shop").Add<game::ShopManagerScript>();
};

}  // namespace test
