/*
 * Builds a dialog for each of the two upgrades and hands its parts to the one PlayerUtilityScript
 * that serves both. An Offer goes in with the words, the icon and the method to call on a
 * purchase; an OfferPanel comes out, and its members are copied into the script's fields for that
 * upgrade.
 */
#include "content/level/UpgradePanels.h"

#include "content/level/Hud.h"
#include "content/ui/Widgets.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerUtilityScript.h"

namespace content {
namespace {

using game::PlayerUtilityScript;

// What differs between the two panels. `buy` is a pointer to a member, so that one builder can
// bind either purchase.
struct Offer {
    std::string name;  ///< Also the title.
    const char* icon;
    const char* pitch;
    void (PlayerUtilityScript::*buy)();
};

// Carries the parts from the builder to the script's fields. It holds references into the scene
// and owns nothing.
struct OfferPanel {
    SceneObject& root;
    Text& current;
    Text& upgraded;
    Text& price;
    Button& buy;
};

// Heading and value are both centred on `x`, one above the other. Only the value is returned, and
// it starts empty.
Text& AddValue(SceneObject& well, std::string heading, float x, Color fill) {
    AddParagraph(well, std::move(heading), 24, {{x, 40}, {120, 30}});
    return AddLabel(well, "", 72, {{x, -16}, {130, 84}}, fill);
}

OfferPanel AddOfferPanel(Level& level, PlayerUtilityScript& upgrades, const Offer& offer) {
    const Dialog dialog = AddDialog(level.panels, offer.name + "Panel", offer.name, {680, 430});
    SceneObject& panel = dialog.panel;
    panel.SetLocalPosition({0, -110, 0});  // With its title clear of the notice that answers a purchase.
    AddParagraph(panel, offer.pitch, 28, {{0, 140}, {540, 40}});

    SceneObject& well = AddImage(panel, "ui/well", {{0, 40}, {600, 140}}).Object();
    AddIcon(well, offer.icon, {{-200, 0}, {108, 108}});
    // Midway between the two values at -34 and 166. They are 130 wide and so leave 70 between
    // them, from 31 to 101, for an arrow of 52.
    AddIcon(well, "icons/right", {{66, -14}, {52, 52}});

    AddParagraph(panel, "Kicks in when the level starts again: tap Pause, then Restart", 22,
                 {{0, -54}, {600, 30}});
    // The "$" gives the button its caption, the Text that is looked up below and returned as
    // `price`.
    Button& buy =
        AddButton(panel, "Buy" + offer.name, Hue::Green, "icons/coin", "$", {{0, -130}, {300, kLeastTouch}});
    buy.onClick.Add(upgrades, offer.buy);
    AddCloseButton(dialog, "Close" + offer.name).onClick.Add(upgrades, &PlayerUtilityScript::HideallPanels);
    // The way home stays open over the stall's panel, and closes it on the way.
    Button& home = AddToBaseButton(dialog.root);
    home.onClick.Add(upgrades, &PlayerUtilityScript::HideallPanels);
    home.onClick.Add(level.manager, &game::GameManager::OnSnapToHome);

    // Braced initialisers run in order, so "Now" joins the well before "Next".
    return {.root = dialog.root,
            .current = AddValue(well, "Now", -34, kWhite),
            .upgraded = AddValue(well, "Next", 166, kGreen),
            .price = *buy.Object().GetInChildren<Text>(),
            .buy = buy};
}

}  // namespace

void AddUpgradePanels(Level& level) {
    // Comes before the panels, whose buttons are bound to it as they are made.
    auto& upgrades = level.root.AddChild("Upgrades").Add<PlayerUtilityScript>();

    const OfferPanel speed =
        AddOfferPanel(level, upgrades,
                      {"Speed", "icons/speed", "Leave every chaser behind", &PlayerUtilityScript::BuySpeed});
    upgrades.speedPanel = speed.root;
    upgrades.currentSpeedText = speed.current;
    upgrades.upgradedSpeedText = speed.upgraded;
    upgrades.speedPriceText = speed.price;
    upgrades.speedBuyButton = speed.buy;

    const OfferPanel capacity = AddOfferPanel(
        level, upgrades,
        {"Capacity", "icons/capacity", "Carry more gizmits at once", &PlayerUtilityScript::BuyCapacity});
    upgrades.capacityPanel = capacity.root;
    upgrades.currentCapacityText = capacity.current;
    upgrades.upgradedCapacityText = capacity.upgraded;
    upgrades.capacityPriceText = capacity.price;
    upgrades.capacityBuyButton = capacity.buy;
}

}  // namespace content
