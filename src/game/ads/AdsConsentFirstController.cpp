/*
 * Runs a timed splash screen. OnStart begins a fill animation and two delayed calls, and the later
 * call starts a routine that loads the start scene once the consent choices are no longer shown.
 * The consent buttons store the answer, and Okbutton also runs the splash sequence again.
 */
#include "game/ads/AdsConsentFirstController.h"

#include "engine/platform/Device.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/Consent.h"
#include "game/level/SceneNames.h"

namespace game {

namespace {

constexpr const char* kAppOpenCall = "ShowAppOpenAd";
constexpr float kAppOpenSeconds = 4;

}  // namespace

void AdsConsentFirstController::OnStart() {
    if (applicationVersion) {
        applicationVersion->SetText("Version " + GetWorld().Service<engine::Device>().AppVersion());
    }
    GetWorld().SetTimeScale(1);
    UserSplashScreen();
}

void AdsConsentFirstController::UserSplashScreen() {
    // The bar is optional; without it the timed calls below still lead on.
    if (engine::Image* bar = loadingFillImage.Get()) {
        bar->fillAmount = 0;
        engine::Tween tween{*bar, fillDuration, [bar](float amount) { bar->fillAmount = amount; }};
        // Okbutton can come here while the first fill is running, and two tweens would then write
        // the same fillAmount.
        fill.Kill();
        fill = GetWorld().Use<engine::Tweens>().Play(*this, tween.WithEase(engine::Ease::Linear));
    }
    CallAfter(kAppOpenCall, kAppOpenSeconds, [this] { ShowAppOpenAd(); });
    CallAfter("MainMenu", kSplashSeconds, [this] { MainMenu(); });
}

void AdsConsentFirstController::ShowAppOpenAd() {
    CancelCalls(kAppOpenCall);
}

void AdsConsentFirstController::MainMenu() {
    // After Okbutton this can run again while an earlier routine still waits for the choices;
    // stopping that one leaves a single routine to load the scene.
    leading.Stop();
    leading = StartRoutine(LeadOnOnceAnswered());
}

/// Pulling the choices away would leave the question unanswered, to be asked again at the next launch.
engine::Routine AdsConsentFirstController::LeadOnOnceAnswered() {
    while (consentChoices && consentChoices->IsActiveInHierarchy()) co_await engine::NextFrame{};
    GetWorld().LoadScene(scenes::kStart);
}

void AdsConsentFirstController::Okbutton() {
    On_consentokMainbutton();
    UserSplashScreen();
}

void AdsConsentFirstController::On_consentokMainbutton() {
    StoreAdConsent(GetWorld(), true);
}

void AdsConsentFirstController::On_withdraw() {
    StoreAdConsent(GetWorld(), false);
}

void AdsConsentFirstController::PrivacyOpen() {
    GetWorld().Service<engine::Device>().OpenUrl(PrivacyLink);
}

}  // namespace game
