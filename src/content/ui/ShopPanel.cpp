/*
 * Builds the shop under one manager object: the catalogues are read first, then come the dialog,
 * the balance counter and a tab for each page. A page builder gets the dialog and the manager, and
 * the page it returns is paired with its tab button in the tab lights, while the button itself
 * goes into the manager's field. After that two components poll on late update: one rewrites the
 * balance when it has changed, the other recolours the tabs from which pages are active.
 */
#include "content/ui/ShopPanel.h"

#include <optional>

#include "content/ui/ShopPages.h"
#include "engine/core/Assets.h"
#include "engine/core/NumberText.h"
#include "game/save/SaveManager.h"
#include "game/shop/CatalogueFormat.h"
#include "game/shop/ShopManagerScript.h"

namespace content {
namespace {

using game::ShopManagerScript;

/// Shows the balance, since the panel dims the level's own label.
class BalanceLabel final : public Component {
    void OnLateUpdate(float) override {
        const std::int64_t balance = game::CurrentSave().playerMoney;
        if (shown == balance) return;
        shown = balance;
        Object().Get<Text>()->SetText("$" + text::Grouped(balance));
    }

    // Empty until the first update, so that the label is written once even when the balance is 0.
    std::optional<std::int64_t> shown;
};

/// Lights the tab of the page on top. The gear stall shows the weapon page without hiding another.
class TabLights final : public Component {
public:
    /// In the order in which the pages are drawn.
    void Add(SceneObject& page, Button& button) { tabs.push_back({page, button}); }

private:
    struct Tab {
        Ref<SceneObject> page;
        Ref<Button> button;
        bool lit = false;
    };

    void OnLateUpdate(float) override {
        bool covered = false;
        // Goes from the page drawn last to the first, so that a covered page is not lit. With
        // Coins and Weapons both active, Weapons turns yellow and Coins blue.
        for (auto tab = tabs.rbegin(); tab != tabs.rend(); ++tab) {
            const bool lit = tab->page->IsActive() && !covered;
            covered |= lit;
            // Repaints a button only when its state changes. Tabs are made blue and start unlit,
            // so the two agree from the beginning.
            if (std::exchange(tab->lit, lit) != lit) SetHue(*tab->button, lit ? Hue::Yellow : Hue::Blue);
        }
    }

    std::vector<Tab> tabs;
};

void ReadCatalogues(ShopManagerScript& shop) {
    const Assets& assets = shop.GetWorld().Service<Assets>();
    shop.characterInfo = std::make_shared<game::CharacterInfo>(
        game::ReadCharacterInfo(JsonReader::Open(assets, game::kCharactersFile)));
    shop.fishingRodInfo = std::make_shared<game::FishingRodInfo>(
        game::ReadFishingRodInfo(JsonReader::Open(assets, game::kFishingRodsFile)));
    shop.specialweaponsInfo = std::make_shared<game::SpecialWeaponInfo>(
        game::ReadSpecialWeaponInfo(JsonReader::Open(assets, game::kSpecialWeaponsFile)));
}

}  // namespace

void AddShop(SceneObject& root) {
    auto& shop = root.AddChild("ShopManager").Add<ShopManagerScript>();
    // Done before the pages are built, as their builders are handed this manager and would
    // otherwise find it without catalogues.
    ReadCatalogues(shop);

    const Dialog dialog =
        AddDialog(AddCanvas(shop.Object(), "ShopCanvas", order::kShop), "ShopPanel", "Shop", {1180, 580});
    shop.shopPanel = dialog.root;
    AddCloseButton(dialog, "CloseShop").onClick.Add(shop, &ShopManagerScript::CloseClicked);
    const Spot purse{{176, -8}, {280, 56}, anchor::kTopLeft};
    // Keeps the frame from showing through the counter.
    AddImage(dialog.panel, "ui/rounded", purse, kInk).borderScale = 1.2f;
    AddCoinCounter(dialog.panel, "ShopBalance", purse).Object().Add<BalanceLabel>();

    auto& lights = dialog.root.Add<TabLights>();
    float x = -434;
    const auto addTab = [&](const std::string& caption, std::string_view icon, SceneObject& page,
                            void (ShopManagerScript::*show)()) -> Button& {
        // The exchange gives this tab the current x and moves x on for the next, so the order of
        // the calls below is the order on screen: -434, -158, 118 and 394. At 244 wide, that
        // leaves 32 between neighbours.
        const Spot spot{{std::exchange(x, x + 276), -96}, {244, kLeastTouch}, anchor::kTop};
        Button& tab = AddButton(dialog.panel, caption + "Tab", Hue::Blue, icon, caption, spot);
        tab.onClick.Add(shop, show);
        lights.Add(page, tab);
        return tab;
    };

    // The weapon page comes last, so that it covers whichever page was left active.
    shop.coinshop =
        addTab("Coins", "icons/coins", AddCoinPage(dialog, shop), &ShopManagerScript::ShowCoinShop);
    shop.characterinfoshop = addTab("Characters", "icons/character", AddCharacterPage(dialog, shop),
                                    &ShopManagerScript::ShowCharacterShop);
    shop.fishingrodshop =
        addTab("Rods", "icons/fish", AddRodPage(dialog, shop), &ShopManagerScript::showFishingRodShop);
    shop.specialweaponshop =
        addTab("Weapons", "icons/gear", AddWeaponPage(dialog, shop), &ShopManagerScript::SpecialWeaponShop);
}

}  // namespace content
