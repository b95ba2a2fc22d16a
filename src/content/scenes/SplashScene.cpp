/*
 * Puts together the splash canvas: backdrop, hopping portraits, progress bar, consent cards,
 * version label and privacy button. One controller sits on the canvas and is shared by nearly all
 * of it, so it is added before the parts that animate on it, hand it a widget or bind a button to
 * it. The consent cards form a small state machine in which a click first runs a controller method
 * and then swaps the visible card. The stored preference decides which card opens.
 */
#include "content/scenes/SplashScene.h"

#include <fmt/core.h>

#include "content/ui/Widgets.h"
#include "engine/core/Assets.h"
#include "game/ads/AdsConsentFirstController.h"
#include "game/ads/Consent.h"
#include "game/level/Spinner.h"
#include "game/level/Splash.h"
#include "services/ServiceSettings.h"

namespace content {
namespace {

using Controller = game::AdsConsentFirstController;

void AddBackdrop(SceneObject& canvas) {
    AddStretch(canvas, "Sky").Add<Image>(kBlue);
    Image& rays = AddImage(canvas, "ui/rays", {{0, 190}, {1500, 1500}}, {1, 1, 1, 0.3f});
    rays.Object().Add<game::Spinner>(kForward, 6.0f);
    AddIcon(canvas, "logo", {{0, 215}, {620, 220}}).Object().Add<game::Splash>();
}

/// A row of gizmits that hop one after another.
void AddCast(SceneObject& canvas, const Controller& controller) {
    constexpr const char* kCast[] = {"puddlepip", "toastle", "emberoo", "zestling",
                                     "regalump",  "mossbun", "moonwhal"};
    constexpr float kSpacing = 150;
    constexpr float kHopSeconds = 0.22f;
    constexpr float kRoundSeconds = 1.6f;

    // Centres the row on the canvas: seven portraits at a spacing of 150 start at -150 * 6 / 2 =
    // -450 and end at 450.
    Vec2 place{-kSpacing * (std::size(kCast) - 1) / 2, 20};
    float delay = 0;
    for (const char* gizmit : kCast) {
        SceneObject& portrait =
            AddIcon(canvas, fmt::format("portraits/{}", gizmit), {place, {160, 160}}).Object();
        // The delay is added before the hop and taken off the pause after it, so every portrait
        // has the same period of 2 * 0.22 + 1.6 = 2.04 seconds and the wave keeps its shape
        // however often it loops. The pause must not become negative: the last delay is 6 * 0.11 =
        // 0.66, well below 1.6, but a much longer cast would need a longer round.
        Tween hop = Tween::Sequence();
        hop.AppendInterval(delay)
            .Append(MoveTo(portrait, {place.x, place.y + 28, 0}, kHopSeconds)
                        .WithLoops(2, LoopType::BackAndForth))
            .AppendInterval(kRoundSeconds - delay)
            .WithLoops(Tween::kEndless);
        canvas.GetWorld().Use<Tweens>().Play(controller, hop);
        place.x += kSpacing;
        // Half a hop, so a portrait takes off just as the one before it reaches its top.
        delay += kHopSeconds / 2;
    }
}

/// A card with a line of text on its left and room for two buttons on its right.
SceneObject& AddCard(SceneObject& canvas, std::string name, std::string text) {
    // The place is the same for each card, which is why they start hidden and one at most may be
    // active.
    SceneObject& card = AddBox(canvas, std::move(name), {{0, -212}, {1000, 140}});
    card.Add<Image>(Sprite{"ui/panel"});
    AddParagraph(card, std::move(text), 28, {{-225, 4}, {470, 80}});
    card.SetActive(false);
    return card;
}

/// One card at a time: the question on the first run, the two choices, and what was chosen.
void AddConsentCards(SceneObject& canvas, Controller& controller) {
    // These spots fit beside the card's text. The text spans -460 to 10, the left button 30 to 230
    // and the right button 245 to 465, inside a card that reaches from -500 to 500. Widening one
    // means moving its neighbours.
    constexpr Spot kLeftButton{{130, 2}, {200, kLeastTouch}};
    constexpr Spot kRightButton{{355, 2}, {220, kLeastTouch}};

    SceneObject& question =
        AddCard(canvas, "ConsentQuestion", "Gizmits is free and shows ads. May they be chosen to suit you?");
    SceneObject& choices = AddCard(canvas, "ConsentChoices", "May the ad networks choose ads to suit you?");
    controller.consentChoices = choices;
    SceneObject& answer = AddCard(canvas, "ConsentAnswer", "");
    // AddCard has already switched the card off, so a search that skips inactive objects would not
    // find its text.
    Text& status = *answer.GetInChildren<Text>(Search::IncludeInactive);

    // Rewrites the status on every change of card, so the answer card tells the current consent
    // when it appears. The captured references name objects of the scene and not locals, so the
    // copies held by the click handlers stay usable after this function has returned.
    const auto show = [&question, &choices, &answer, &status](const SceneObject& wanted) {
        status.SetText(game::HasAdConsent(wanted.GetWorld()) ? "You have allowed ads chosen to suit you."
                                                             : "Ads will not be chosen to suit you.");
        for (SceneObject* card : {&question, &choices, &answer}) card->SetActive(card == &wanted);
    };
    // The controller's action is added ahead of the card change, because show reads the consent
    // that the action may just have altered. In the other order the answer card could tell the
    // previous choice.
    const auto bind = [&](Button& button, void (Controller::*action)(), const SceneObject& next) {
        button.onClick.Add(controller, action);
        button.onClick.Add(controller, [show, &next] { show(next); });
    };
    bind(AddButton(question, "ConsentOk", Hue::Green, "", "OK", kLeftButton), &Controller::Okbutton, answer);
    // Both the first question and the later answer lead to the choices, so a player can change an
    // earlier decision.
    for (SceneObject* card : {&question, &answer}) {
        bind(AddButton(*card, "ConsentMore", Hue::Blue, "", "Options", kRightButton),
             &Controller::OnMoreButtonClicked, choices);
    }
    // The splash waits for one of them, so that keys alone must be able to answer too.
    Button& allow = AddButton(choices, "ConsentAllow", Hue::Green, "", "Allow", kLeftButton);
    allow.shortcut = Key::Enter;
    bind(allow, &Controller::On_consentokMainbutton, answer);
    Button& withdraw = AddButton(choices, "ConsentWithdraw", Hue::Red, "", "Withdraw", kRightButton);
    withdraw.shortcut = Key::Escape;
    bind(withdraw, &Controller::On_withdraw, answer);

    // Asks whether an answer is stored and not what it was, so a returning player sees the answer
    // card with the matching status. This call also activates the first card, since all three were
    // created hidden.
    show(canvas.GetWorld().Service<PreferenceStore>().Has(game::kAdConsentKey) ? answer : question);
}

}  // namespace

void BuildSplashScene(SceneObject& root) {
    SceneObject& canvas = AddCanvas(root, "SplashScreen", order::kMenu);
    auto& controller = canvas.Add<Controller>();
    controller.PrivacyLink = services::ServiceSettings::Of(root.GetWorld().Service<Assets>()).privacyAddress;
    // The bar is full half a second before the splash time is up, so that the player sees it
    // complete.
    controller.fillDuration = Controller::kSplashSeconds - 0.5f;

    AddBackdrop(canvas);
    AddCast(canvas, controller);
    controller.loadingFillImage = AddBar(canvas, "SplashProgress", kGold, {{0, -100}, {720, 36}});
    AddConsentCards(canvas, controller);

    // The position is the label's centre: half its width of 300 and half its height of 32 are
    // added, which puts its left and bottom edges exactly at the margin. The privacy button does
    // the same from the top right corner, with negative offsets.
    Text& version = AddLabel(canvas, "", 24, {{kMargin + 150, kMargin + 16}, {300, 32}, anchor::kBottomLeft});
    version.alignment = anchor::kLeft;
    controller.applicationVersion = version;
    AddButton(canvas, "Privacy", Hue::Purple, "icons/privacy", "Privacy",
              {{-kMargin - 105, -kMargin - kLeastTouch / 2}, {210, kLeastTouch}, anchor::kTopRight})
        .onClick.Add(controller, &Controller::PrivacyOpen);
}

}  // namespace content
