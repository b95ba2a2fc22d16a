/*
 * Builds the four pages of the shop: coins, characters, rods and weapons. Each starts as a hidden
 * root with a sheet from `AddPage`, gets its game component, and is registered with the
 * `ShopManagerScript`. The three item pages then pass through `Stock`, which lays out the cards
 * and the video offer and fills the tab's label lists; a `Goods` value tells it which methods and
 * labels of the tab to use.
 */
#include "content/ui/ShopPages.h"

#include <fmt/core.h>

#include "content/ui/ShopCard.h"
#include "content/ui/ShopVideoOffer.h"
#include "engine/core/Assets.h"
#include "engine/core/NumberText.h"
#include "engine/video/VideoPlayer.h"
#include "game/ads/FreeCoins.h"
#include "game/level/Spinner.h"
#include "game/shop/CharacterInfoInShop.h"
#include "game/shop/CharacterStand.h"
#include "game/shop/CoinsItemsScript.h"
#include "game/shop/FishInfoInShop.h"
#include "game/shop/FisingRodShop.h"
#include "game/shop/ShopManagerScript.h"
#include "game/shop/SpecialWeaponInfoInShop.h"

namespace content {
namespace {

constexpr Vec2 kSheetSize{1116, 404};
constexpr float kPadding = 14;
// 1116 - 2 * 14 = 1088.
constexpr float kFullRow = kSheetSize.x - 2 * kPadding;

struct Page {
    SceneObject& root;   ///< Spans the screen, so that a dialog of the page can cover the whole shop.
    SceneObject& sheet;  ///< Opaque, so that it hides a page beneath.
};

Page AddPage(const Dialog& frame, std::string name) {
    SceneObject& root = AddStretch(frame.root, std::move(name));
    root.SetActive(false);
    // The root spans the screen and isn't a child of the frame's panel, so the panel's position
    // has to be added by hand.
    SceneObject& sheet =
        AddBox(root, "Sheet", {Vec2{frame.panel.LocalPosition()} + Vec2{0, -56}, kSheetSize});
    sheet.Add<Image>(Sprite{"ui/well"}).blocksTouches = true;
    return {root, sheet};
}

/// What sets one page of items apart. Tab is its component.
template <class Tab>
struct Goods {
    std::string_view kind;  ///< Names the portraits, as in "rod_2", and the cards, as in "Card_rod_2".
    void (Tab::*select)(int uiId);
    void (Tab::*watchVideo)();
    // This and the next refer to the tab's own members, so what `Stock` writes through them lands
    // in the tab.
    game::ShopTab::Labels& statusLabels;
    game::ShopTab::Label& videosLabel;
    float rowWidth = kFullRow;
};

/// Lays a card for each record along the sheet from the left, and adds the offer of a video.
template <class Tab, class Record>
void Stock(const Page& page, Tab& tab, const std::vector<Record>& records, const Goods<Tab>& goods) {
    constexpr float kGap = 12;
    // Cards share the row evenly. Four records on a row of 676 give a pitch of 169: cards 157 wide
    // with centres at 98.5, 267.5 and so on. The count is fixed by the records, so more of them
    // means narrower cards.
    const float pitch = goods.rowWidth / static_cast<float>(records.size());
    tab.priceColor = kWhite;  // Black would drown in the outline.

    std::vector<Ware> wares;
    for (const Record& record : records) {
        // Counts from 0 for the tab's states, while portraits, card names and the ids passed to
        // `select` count from 1. The first rod is index 0, "rod_1" and id 1.
        const int index = static_cast<int>(wares.size());
        const std::string key = fmt::format("{}_{}", goods.kind, index + 1);
        wares.push_back({record.name, "portraits/" + key, record.price});

        const Spot spot{
            {kPadding + pitch * (static_cast<float>(index) + 0.5f), 0}, {pitch - kGap, 356}, anchor::kLeft};
        // `wares.back()` holds only until the next `push_back` may move the list. `AddShopCard`
        // reads it while building and its listener keeps no reference to it.
        const ShopCard card = AddShopCard(page.sheet, "Card_" + key, tab, index, wares.back(), spot);
        // `select` is copied out of `goods`, which is a temporary of the caller and gone before
        // the first click.
        card.button.onClick.Add(tab, [&tab, select = goods.select, index] { (tab.*select)(index + 1); });
        // Added in record order, so a label's place in the list is its item's index.
        goods.statusLabels.emplace_back(card.status);
    }

    // Has to wait for the loop to end, as it gives the whole list away.
    const ShopVideoOffer offer = AddShopVideoOffer(page.root, tab, std::move(wares));
    offer.watch.onClick.Add(tab, goods.watchVideo);
    goods.videosLabel = offer.videosLeft;
}

VideoPlayer& AddRodPreview(SceneObject& sheet) {
    SceneObject& box = AddBox(sheet, "RodPreview", {{-220, 0}, {400, 356}, anchor::kRight});
    box.Add<Image>(Sprite{"ui/card"}, kPurple);
    AddLabel(box, "Better rods land\nrarer gizmits!", 32, {{0, 68}, {360, 84}, anchor::kBottom});

    SceneObject& bezel = AddImage(box, "ui/rounded", {{0, -126}, {376, 218}, anchor::kTop}, kInk).Object();
    // Leaves a rim of about 6 of the bezel on each side.
    SceneObject& screen = AddBox(bezel, "Screen", {{}, {364, 205}});
    screen.Add<Image>();
    auto& player = screen.Add<VideoPlayer>();
    // Only the clip's address is handed over, so the asset must stay loaded as long as the player
    // uses it.
    player.clip = &sheet.GetWorld().Service<Assets>().Get<VideoClip>("video/fishing_rods.ogv");
    return player;
}

}  // namespace

SceneObject& AddCoinPage(const Dialog& frame, game::ShopManagerScript& shop) {
    const Page page = AddPage(frame, "CoinPage");
    auto& coins = page.root.Add<game::CoinsItemsScript>();
    shop.coinsItemsScript = coins;

    // As wide as a single card in a full row would be: 1088 less the gap of 12.
    SceneObject& card = AddImage(page.sheet, "ui/card", {{}, {kFullRow - 12, 356}}, kPurple).Object();
    AddImage(card, "ui/rays", {{-260, 4}, Vec2{330}}, kGold).Object().Add<game::Spinner>(kForward, -14.0f);
    AddIcon(card, "icons/coins", {{-410, -70}, Vec2{104}});
    AddIcon(card, "icons/coins", {{-110, -70}, Vec2{104}});
    AddIcon(card, "icons/coin_pile", {{-260, 4}, Vec2{200}});
    AddLabel(card, "Free coins for a video", 38, {{240, 112}, {480, 52}});
    // Reads the amount from the game's own constant, so the label follows when that changes.
    AddLabel(card, "+$" + text::Grouped(game::kFreeCoins), 96, {{240, 26}, {480, 112}}, kGold);
    coins.freecoinsButton = AddButton(card, "FreeCoins", Hue::Green, "icons/video", "Watch video",
                                      {{240, -92}, {380, kLeastTouch}});
    return page.root;
}

SceneObject& AddCharacterPage(const Dialog& frame, game::ShopManagerScript& shop) {
    using Tab = game::CharacterInfoInShop;
    const Page page = AddPage(frame, "CharacterPage");
    auto& tab = page.root.Add<Tab>();
    shop.characterInfoInShop = tab;
    // Or the stands would keep the lock of a character bought here, and hide the wrong figure.
    tab.onRefreshed.Add(tab, &game::CharacterStand::RefreshAll);
    // The row width is left out, so the cards take the full row.
    Stock(page, tab, shop.characterInfo->characters,
          {"character", &Tab::SelectCharacter, &Tab::UnlockCharacterByRewardedVideo, tab.characterstatus,
           tab.rewardedStatusTexts});
    return page.root;
}

SceneObject& AddRodPage(const Dialog& frame, game::ShopManagerScript& shop) {
    using Tab = game::FishInfoInShop;
    // The row ends at 14 + 676 = 690, and the preview begins at 1116 - 220 - 200 = 696. Widening
    // either makes them overlap.
    constexpr float kRowBesidePreview = 676;
    const Page page = AddPage(frame, "RodPage");
    auto& tab = page.root.Add<Tab>();
    page.root.Add<game::FisingRodShop>();
    shop.fishingRodInfoInShop = tab;
    tab.videoPlayer = AddRodPreview(page.sheet);
    Stock(page, tab, shop.fishingRodInfo->rods,
          {"rod", &Tab::SelectRod, &Tab::UnlockRodByRewardedVideo, tab.rodStatus, tab.rewardedStatusText,
           kRowBesidePreview});
    return page.root;
}

SceneObject& AddWeaponPage(const Dialog& frame, game::ShopManagerScript& shop) {
    using Tab = game::SpecialWeaponInfoInShop;
    const Page page = AddPage(frame, "WeaponPage");
    auto& tab = page.root.Add<Tab>();
    shop.specialWeaponsInfoInShop = tab;
    // Shown over another page's open offer, this page would cover the only way out of it.
    tab.onRefreshed.Add(shop, [&shop] {
        // Both tabs are looked up at each refresh and not when this is built. The pages may be
        // made in any order, but the character and rod pages must exist before the weapon tab
        // first refreshes.
        SetActive(shop.characterInfoInShop->NotEnoughCashPanel, false);
        SetActive(shop.fishingRodInfoInShop->NotEnoughCashPanel, false);
    });
    Stock(page, tab, shop.specialweaponsInfo->weapons,
          {"weapon", &Tab::SelectWeapon, &Tab::UnlockWeaponByRewardedVideo, tab.weaponStatus,
           tab.rewardedStatusTexts});
    return page.root;
}

}  // namespace content
