/*
 * Builds two dialogs that offer an ad and wires them to one scheduler. AddOffer makes a dialog
 * from an Offer record, whose member pointers say what watching and declining do. AddOffers stores
 * the dialogs in the scheduler and gives OfferGuard the on-screen controls to work with. The
 * level's controls must be added before this runs.
 */
#include "content/level/Offers.h"

#include "content/ui/Widgets.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Control.h"
#include "game/ads/FreeCoins.h"
#include "game/ads/InterstitialAdsScheduler.h"
#include "game/ads/OfferGuard.h"
#include "game/level/Spinner.h"
#include "game/sound/AudioManager.h"

namespace content {
namespace {

using Scheduler = game::InterstitialAdsScheduler;

// Three minutes into the level.
constexpr float kFirstOfferSeconds = 180;

struct Offer {
    const char* name;  ///< Of the panel. Its buttons are "Watch", "Decline" and "Close" followed by it.
    const char* title;
    const char* picture;
    // A string of its own, unlike the other texts, because the coin offer puts its headline
    // together from a number.
    std::string headline;
    const char* details;
    void (Scheduler::*watch)();
    void (Scheduler::*decline)();
};

SceneObject& AddOffer(SceneObject& canvas, Scheduler& scheduler, const Offer& offer) {
    // A std::string, so that the button names below can be joined with +, which two plain literals
    // would not allow.
    const std::string name = offer.name;
    const Dialog dialog = AddDialog(canvas, name, offer.title, {600, 480});
    // Added before the picture, which shares its centre closely, so that the rays lie behind it.
    AddImage(dialog.panel, "ui/rays", {{0, 90}, {260, 260}}, kGold)
        .Object()
        .Add<game::Spinner>(kForward, 20.0f);
    AddIcon(dialog.panel, offer.picture, {{0, 95}, {160, 160}});
    AddLabel(dialog.panel, offer.headline, 52, {{0, -20}, {520, 60}}, kGold);
    AddParagraph(dialog.panel, offer.details, 26, {{0, -76}, {520, 44}});

    const auto bind = [&scheduler](Button& button, void (Scheduler::*action)()) {
        // The click sound is bound ahead of the action, and every button of an offer gets both.
        button.onClick.Add(scheduler, game::PlayButtonClick);
        button.onClick.Add(scheduler, action);
    };
    bind(AddButton(dialog.panel, "Decline" + name, Hue::Grey, "", "No thanks",
                   {{-150, -160}, {220, kLeastTouch}}),
         offer.decline);
    bind(AddButton(dialog.panel, "Watch" + name, Hue::Green, "icons/video", "Watch",
                   {{120, -160}, {280, kLeastTouch}}),
         offer.watch);
    // Closing the panel counts as declining, so the scheduler hears of it either way.
    bind(AddCloseButton(dialog, "Close" + name), offer.decline);
    return dialog.root;
}

}  // namespace

void AddOffers(Level& level) {
    SceneObject& canvas = AddCanvas(level.root, "Offers", order::kOffers);
    auto& scheduler = canvas.Add<Scheduler>();
    scheduler.firstDelay = kFirstOfferSeconds;
    scheduler.rewardedadspanel =
        AddOffer(canvas, scheduler,
                 {"CoinOffer", "Free Coins", "icons/coin_pile", "+$" + text::Grouped(game::kFreeCoins),
                  "Watch a short video to its end.", &Scheduler::CoinsONrewarded,
                  &Scheduler::OnClick_CloseRewardedPanel});
    scheduler.interstitialOfferPanel =
        AddOffer(canvas, scheduler,
                 {"BreakOffer", "Ad Break", "portraits/teapuff", "Tea time!",
                  "Take a breather with a quick ad?", &Scheduler::OnClick_ShowAd, &Scheduler::ResetTimer});

    auto& guard = canvas.Add<game::OfferGuard>();
    guard.scheduler = scheduler;
    // Takes in controls that are hidden at the moment too. The list is made once, so a control
    // added later is not in it.
    for (Control* control : level.controls.GetAllInChildren<Control>(Search::IncludeInactive))
        guard.controls.emplace_back(control);
}

}  // namespace content
