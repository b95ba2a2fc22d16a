/*
 * Builds the panel for an item that costs more than the player has, with two groups in the same
 * place: one asks, the other congratulates. The tab's refresh event drives it: the handler looks
 * up the selected ware, fills in title, portrait and price, and shows one group by whether the
 * item is still locked. The watch button and the counter of videos are returned unwired and empty.
 */
#include "content/ui/ShopVideoOffer.h"

#include "engine/core/NumberText.h"
#include "game/level/Spinner.h"
#include "game/shop/ShopTab.h"

namespace content {
namespace {

// Both groups leave through the same handler and the same key, before and after the unlock.
Button& AddDismissButton(SceneObject& parent, game::ShopTab& tab, std::string name, Hue hue,
                         std::string caption, const Spot& spot) {
    Button& button = AddButton(parent, std::move(name), hue, "", std::move(caption), spot);
    button.shortcut = Key::Escape;
    button.onClick.Add(tab, &game::ShopTab::NoThanks);
    return button;
}

}  // namespace

ShopVideoOffer AddShopVideoOffer(SceneObject& page, game::ShopTab& tab, std::vector<Ware> wares) {
    constexpr float kColumn = 130;
    const Dialog dialog = AddDialog(page, "NotEnoughCash", "", {820, 360});
    dialog.panel.SetLocalPosition({0, -80, 0});  // Clear of the level's notice.
    tab.NotEnoughCashPanel = dialog.root;
    // The first text in the panel is the ribbon's, made with an empty title. This has to come
    // before other labels are added.
    Text& title = *dialog.panel.GetInChildren<Text>();

    const Vec2 showcase{-255, 14};
    AddImage(dialog.panel, "ui/rays", {showcase, Vec2{270}}, kGold)
        .Object()
        .Add<game::Spinner>(kForward, -14.0f);
    // The list must hold at least one ware, whose portrait stands in until the first refresh.
    Image& portrait = AddIcon(dialog.panel, wares.front().portrait, {showcase, Vec2{200}});
    AddImage(dialog.panel, "ui/button_purple", {showcase - Vec2{0, 118}, {220, 60}});
    Text& price = AddLabel(dialog.panel, "", 30, {showcase - Vec2{0, 114}, {190, 38}});

    SceneObject& asking = AddStretch(dialog.panel, "Asking");
    AddParagraph(asking, "Save up your coins,\nor unlock for free:", 28, {{kColumn, 76}, {490, 72}});
    Text& videosLeft = AddLabel(asking, "", 38, {{kColumn, 4}, {490, 52}}, kGold);
    Button& watch = AddButton(asking, "UnlockByVideo", Hue::Green, "icons/video", "Watch",
                              {{kColumn + 122, -92}, {240, kLeastTouch}});
    AddDismissButton(asking, tab, "NoThanks", Hue::Red, "No thanks",
                     {{kColumn - 128, -92}, {228, kLeastTouch}});

    SceneObject& won = AddStretch(dialog.panel, "Won");
    AddLabel(won, "Unlocked!", 64, {{kColumn, 64}, {490, 80}}, kGold);
    AddParagraph(won, "It is yours, and selected.", 30, {{kColumn, 2}, {490, 44}});
    AddDismissButton(won, tab, "EnjoyUnlock", Hue::Green, "Great!", {{kColumn, -92}, {260, kLeastTouch}});

    // This runs after the function has returned. The captured references name the tab and widgets,
    // not locals, but the list is a parameter and has to be moved in.
    tab.onRefreshed.Add(dialog.root, [&, wares = std::move(wares)]() mutable {
        const Ware* ware = game::RecordAt(wares, tab.selectedindex);
        // With no ware at the index, the panel keeps what it last showed.
        if (!ware) return;
        title.SetText(ware->name);
        portrait.sprite = Sprite{ware->portrait};
        price.SetText("$" + text::Grouped(ware->price));
        const bool locked = tab.StateOf(tab.selectedindex) == game::ShopTab::ItemState::Locked;
        asking.SetActive(locked);
        won.SetActive(!locked);
    });
    return {watch, videosLeft};
}

}  // namespace content
