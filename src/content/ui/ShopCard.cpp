/*
 * Builds one shop card and keeps its look in step with the item's state. The look is set by a
 * listener on the tab's `onRefreshed`, so until the first refresh the card shows the sprites it
 * was built with.
 */
#include "content/ui/ShopCard.h"

#include "game/shop/ShopTab.h"

namespace content {
namespace {

struct Look {
    Color face;
    const char* tag;  ///< Behind the status.
    // Null for no badge at all.
    const char* badge;
};

Look LookOf(game::ShopTab::ItemState state) {
    using enum game::ShopTab::ItemState;
    if (state == Selected) return {Rgb(0xA6F0A0), "ui/button_green", "icons/check"};
    if (state == Owned) return {Rgb(0x9FD2FF), "ui/button_blue", nullptr};
    // Any state other than selected or owned looks locked.
    return {Rgb(0xD9C8FF), "ui/button_purple", "icons/lock"};
}

}  // namespace

ShopCard AddShopCard(SceneObject& parent, std::string name, game::ShopTab& tab, int index, const Ware& ware,
                     const Spot& spot) {
    const float inner = spot.size.x - 20;
    SceneObject& card = AddBox(parent, std::move(name), spot);
    auto& face = card.Add<Image>(Sprite{"ui/card"});

    AddLabel(card, ware.name, 28, {{0, -46}, {inner, 64}, anchor::kTop}).wrap = true;
    // A character's portrait is cut off at the chest, so every portrait stands on the tag.
    const float portrait = std::min(inner + 16, 180.0f);
    AddImage(card, "ui/disc", {{0, 6}, Vec2{portrait - 22}}, Color{1, 1, 1, 0.55f});
    // The lower edge stays at 82 for every portrait size, just under the tag's top edge at 52 + 32
    // = 84.
    AddIcon(card, ware.portrait, {{0, 82 + portrait / 2}, Vec2{portrait}, anchor::kBottom});
    Image& badge = AddIcon(card, "icons/lock", {{-30, 110}, Vec2{48}, anchor::kBottomRight});

    Image& tag = AddImage(card, "ui/button_purple", {{0, 52}, {inner, 64}, anchor::kBottom});
    Text& status = AddLabel(tag.Object(), "", 26, {{0, 4}, {inner - 16, 36}});

    // `index` is copied because the parameter is gone when a refresh comes. The rest are
    // references to components, which outlast this call.
    tab.onRefreshed.Add(card, [&, index] {
        const Look look = LookOf(tab.StateOf(index));
        face.color = look.face;
        tag.sprite = Sprite{look.tag};
        badge.Object().SetActive(look.badge != nullptr);
        if (look.badge) badge.sprite = Sprite{look.badge};
    });
    return {card.Add<Button>(), status};
}

}  // namespace content
