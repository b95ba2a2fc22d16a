/*
 * Checks the shop manager's page switching, its survival across scenes, and the reader of the rod
 * catalogue. The manager tests build panels, pages and tabs by hand on the shared fixture and call
 * the button handlers directly. The catalogue test needs no world: it feeds small JSON texts to
 * the reader and compares the error.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/ui/Rect.h"
#include "game/shop/CatalogueFormat.h"
#include "game/shop/CharacterInfoInShop.h"
#include "game/shop/CoinsItemsScript.h"
#include "game/shop/FishInfoInShop.h"
#include "game/shop/ShopTest.h"
#include "game/shop/SpecialWeaponInfoInShop.h"
#include "support/AssetErrors.h"

namespace {

using namespace engine;
using namespace game;
using ShopManagerTest = test::ShopTest;

TEST_F(ShopManagerTest, ShowsOnePageAndEnlargesItsTab) {
    shop.shopPanel = NewObject();
    // Pages and tabs are listed in the same order, so one index stands for a page and its tab. The
    // assignments fill the manager's fields while the list is built.
    const std::vector<Ref<Component>> pages{
        shop.coinsItemsScript = NewObject().Add<CoinsItemsScript>(),
        shop.characterInfoInShop = NewObject().Add<CharacterInfoInShop>(),
        shop.fishingRodInfoInShop = NewObject().Add<FishInfoInShop>(),
        shop.specialWeaponsInfoInShop = NewObject().Add<SpecialWeaponInfoInShop>()};
    const std::vector tabs{&shop.coinshop, &shop.characterinfoshop, &shop.fishingrodshop,
                           &shop.specialweaponshop};
    for (Ref<Button>* tab : tabs) *tab = NewObject().Add<Rect>().Object().Add<Button>();
    Step();

    // ActivePanel comes last so that the first page has to be chosen again after the others, not
    // merely left as it started.
    for (const auto& [show, chosen] : {std::pair{&ShopManagerScript::ShowCharacterShop, 1u},
                                       {&ShopManagerScript::showFishingRodShop, 2u},
                                       {&ShopManagerScript::SpecialWeaponShop, 3u},
                                       {&ShopManagerScript::ActivePanel, 0u}}) {
        std::invoke(show, shop);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(pages[i]->Object().IsActive(), i == chosen);
            // Tabs not chosen must be back at scale 1, so the previous one has to shrink again.
            EXPECT_EQ((*tabs[i])->Object().LocalScale(), Vec3{i == chosen ? 1.1f : 1});
        }
    }
    EXPECT_EQ(sounds.Count("ButtonClick"), 4);
}

TEST_F(ShopManagerTest, TheFirstOneStaysAndWorksWithoutPagesOrALevel) {
    shop.shopPanel = shop.Object().AddChild("Panel");
    Step();
    Ref<ShopManagerScript> copy;
    // The new scene brings its own manager. That copy has to remove itself, which empties the
    // reference, while the first stays the Instance.
    world.RegisterScene("Menu",
                        [&](SceneObject& root) { copy = root.AddChild("Shop").Add<ShopManagerScript>(); });
    world.LoadScene("Menu");
    Step();
    EXPECT_FALSE(copy);
    ASSERT_EQ(ShopManagerScript::Instance, &shop);

    shop.ActivePanel();
    EXPECT_TRUE(shop.shopPanel->IsActive());
    shop.CloseClicked();
    EXPECT_FALSE(shop.shopPanel->IsActive());
    // With no level to pay the reward into, the click must neither fail nor change the money.
    NewObject().Add<CoinsItemsScript>().FreeCoinsClickedEvent();
    EXPECT_EQ(Record().playerMoney, 0);
}

TEST(CatalogueFormatTest, RefusesWhatTheGameCouldNotUse) {
    // The second row has acceptable fields and is refused as a start of the list. The rows after
    // it break a field, and that error is reported instead, with its index and name.
    const std::pair<const char*, const char*> cases[] = {
        {"", "rods: must begin with"},
        {R"({"rodId": 1, "name": "A", "price": 0, "adsToUnlock": 1})", "rods: must begin with"},
        {R"({"rodId": 2, "name": "A", "price": 0, "adsToUnlock": 1})", "rods[0].rodId"},
        {R"({"rodId": 1, "name": "", "price": 0, "adsToUnlock": 1})", "rods[0].name"},
        {R"({"rodId": 1, "name": "A", "price": -5, "adsToUnlock": 1})", "rods[0].price"},
        {R"({"rodId": 1, "name": "A", "price": 5})", "rods[0].adsToUnlock"},
    };
    for (const auto& [row, error] : cases) {
        // Doubled braces are literal in a format string, so an empty row yields {"rods": []}.
        const auto document = JsonReader::Parse(fmt::format(R"({{"rods": [{}]}})", row), "rods.json");
        EXPECT_THAT(test::AssetErrorOf([&] { ReadFishingRodInfo(document); }), testing::HasSubstr(error));
    }
}

}  // namespace
