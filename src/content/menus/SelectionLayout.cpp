/*
 * Builds the common part of a selection screen: the podium's stage, the browsing arrows, and a
 * card with the item's picture, price and buttons. Clicks go to the SelectionScreen. News comes
 * back through its onRefreshed event, on which the name, portrait, dots and price colour are
 * updated. The objects that the screen has to switch or write to are stored in its fields, and the
 * rest is returned for the scene to finish.
 */
#include "content/menus/SelectionLayout.h"

#include <fmt/core.h>

#include "content/menus/MenuStage.h"
#include "content/menus/MenuWidgets.h"
#include "content/ui/LoadingPanel.h"
#include "engine/core/NumberText.h"
#include "game/ads/FreeCoins.h"
#include "game/level/LoadingScreen.h"
#include "game/menus/SelectionScreen.h"
#include "game/save/SaveManager.h"

namespace content {

namespace {

using game::SelectionScreen;

constexpr Spot kCard{{385, -56}, {460, 560}};
constexpr Vec2 kPortraitAt{0, 84};
constexpr float kButtonRow = -202;

// `side` is -1 or 1. The arrows stand 290 units either side of the podium, at -540 and 40, so the
// right one ends at 92, clear of the card's edge at 155.
Button& AddArrow(SceneObject& canvas, std::string name, float side) {
    Button& arrow =
        AddRoundButton(canvas, std::move(name), Hue::Yellow, side < 0 ? "icons/left" : "icons/right",
                       {{kPodiumX + side * 290, 0}, {104, 104}});
    arrow.shortcut = side < 0 ? Key::Left : Key::Right;
    return arrow;
}

/// The item's name and picture, and a row of dots that tells which of them it is.
void AddDescription(SceneObject& card, SelectionScreen& screen, const SelectionLook& look) {
    constexpr float kDotSpacing = 28;

    AddRays(card, {kPortraitAt, {230, 230}}, {Vec3{kGold}, 0.8f});
    // The first item's picture stands in until the first refresh; the name is empty until then.
    Image& portrait = AddIcon(card, fmt::format("portraits/{}_1", look.portraits), {kPortraitAt, {170, 170}});
    Text& name = AddParagraph(card, "", 42, {{0, 202}, {390, 52}});

    std::vector<Image*> dots;
    for (int i = 0; i < look.itemCount; ++i) {
        // Centres the row for any count: four dots stand at -42, -14, 14 and 42. Whole numbers are
        // used up to the cast, so an even count keeps its half steps.
        const float x = static_cast<float>(2 * i + 1 - look.itemCount) * kDotSpacing / 2;
        dots.push_back(&AddImage(card, "ui/disc", {{x, -26}, {16, 16}}));
    }

    // `dots` and the portraits' name are copied because they would be gone when the event fires.
    // The names captured by reference belong to scene objects and the screen.
    screen.onRefreshed.Add(card, [&, dots, portraits = look.portraits](const game::CatalogueItem& item) {
        name.SetText(item.name);
        // The index counts from 0 and the pictures from 1, so index 2 shows the picture that ends
        // in _3.
        portrait.sprite = Sprite{fmt::format("portraits/{}_{}", portraits, screen.currentIndex + 1)};
        for (int i = 0; Image * dot : dots) {
            dot->color = i++ == screen.currentIndex ? kPurple : Color{Vec3{kInk}, 0.2f};
        }
    });
}

/// The price is red for as long as the coins are short.
void AddPriceBar(SceneObject& card, SelectionScreen& screen) {
    Text& price = AddCoinCounter(card, "PriceBar", {{0, -78}, {300, 58}});
    screen.priceText = price;
    // The counter returns its text, and the plate round it is the text's parent. The screen needs
    // both.
    screen.priceBar = price.Object().Parent();
    screen.priceBar->Get<Image>()->sprite = Sprite{"ui/notice"};  // The plate is too pale on cream.
    screen.onRefreshed.Add(price, [&price](const game::CatalogueItem& item) {
        // Having exactly the price is enough. The colour is worked out only on a refresh, so a
        // change in coins shows here once the screen raises onRefreshed.
        price.color = game::CurrentSave().playerMoney < item.price ? Lerp(kRed, kWhite, 0.3f) : kGold;
    });
}

/// Returns the video button.
Button& AddLockedFace(SceneObject& card, SelectionScreen& screen) {
    // Covers the whole card, as the unlocked face does, and shares its button row. The two are
    // alternatives, and the screen holds the root of each.
    SceneObject& face = AddStretch(card, "Locked");
    screen.buyButtonRoot = face;
    AddIcon(face, "icons/lock", {kPortraitAt + Vec2{92, -48}, {72, 72}});
    AddButton(face, "Buy", Hue::Yellow, "icons/coin", "Buy", {{-103, kButtonRow}, {196, kLeastTouch}})
        .onClick.Add(screen, &SelectionScreen::OnClick_BuyWithCoins);
    return AddButton(face, "UnlockByVideo", Hue::Blue, "icons/video", "Watch",
                     {{103, kButtonRow}, {196, kLeastTouch}});
}

/// Returns the select button.
Button& AddUnlockedFace(SceneObject& card, SelectionScreen& screen) {
    SceneObject& face = AddStretch(card, "Unlocked");
    screen.selectButtonRoot = face;
    // Overlaps the price bar, so the two are not meant to be seen together.
    SceneObject& owned = AddImage(face, "ui/well", {{0, -94}, {240, 64}}).Object();
    AddIcon(owned, "icons/check", {{-72, 0}, {46, 46}});
    AddParagraph(owned, "Owned", 32, {{26, 0}, {150, 44}});

    Button& select =
        AddButton(face, "Select", Hue::Green, "icons/play", "Select", {{0, kButtonRow}, {340, kLeastTouch}});
    select.shortcut = Key::Enter;
    select.onClick.Add(screen, &SelectionScreen::OnClick_Select);
    return select;
}

}  // namespace

SelectionLayout AddSelectionLayout(SceneObject& root, SelectionScreen& screen, const SelectionLook& look) {
    // The podium is put left of the middle to leave the right half to the card.
    SceneObject& preview = AddMenuStage(root, {look.cameraDistance, {kPodiumX, -10}});
    SceneObject& canvas = AddCanvas(root, "SelectionCanvas", order::kMenu);
    screen.LoadingScreen = AddLoadingPanel(root).Object();

    AddBackButton(canvas, "Back").onClick.Add(screen, &SelectionScreen::OnClick_BackButton);
    screen.coinsText = AddCoinCounter(canvas, "Coins", {{250, -kMargin - 42}, {260, 60}, anchor::kTopLeft});
    Button& freeCoins =
        AddButton(canvas, "FreeCoins", Hue::Yellow, "icons/video", "+$" + text::Grouped(game::kFreeCoins),
                  {{-kMargin - 140, -kMargin - kLeastTouch / 2}, {270, kLeastTouch}, anchor::kTopRight});
    AddIcon(freeCoins.Object(), "icons/coins", {{-16, 2}, {72, 72}, anchor::kLeft});

    Button& previous = AddArrow(canvas, "Previous", -1);
    Button& next = AddArrow(canvas, "Next", 1);
    previous.onClick.Add(screen, &SelectionScreen::OnClick_Previous);
    next.onClick.Add(screen, &SelectionScreen::OnClick_Next);

    SceneObject& card = AddTitledPanel(canvas, "Card", look.title, kCard);
    AddDescription(card, screen, look);
    AddPriceBar(card, screen);
    Text& videosLeft = AddParagraph(card, "", 26, {{0, -131}, {390, 36}});
    Button& unlockByVideo = AddLockedFace(card, screen);
    Button& select = AddUnlockedFace(card, screen);
    // Filled by position: five of these are Button references, so two in the wrong order would
    // still compile and bind the wrong actions.
    return {preview, canvas, card, videosLeft, previous, next, select, unlockByVideo, freeCoins};
}

}  // namespace content
