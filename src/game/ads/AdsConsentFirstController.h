#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The first splash screen: it shows the version, takes the player's answer about ads, and after
/// eight seconds leads into the game, or once the answer is given if the player is still choosing.
class AdsConsentFirstController final : public engine::Component {
public:
    static constexpr float kSplashSeconds = 8;

    engine::Ref<engine::Text> applicationVersion;
    std::string PrivacyLink;
    engine::Ref<engine::Image> fadeOverlay;  ///< Not used.
    float fillDuration = 4;                  ///< Seconds.
    engine::Ref<engine::Image> loadingFillImage;
    engine::Ref<engine::SceneObject> consentChoices;  ///< Optional; while it is shown the splash waits.

    /// Consents, and starts the fill again.
    void Okbutton();
    void On_consentokMainbutton();
    void On_withdraw();
    void OnMoreButtonClicked() {}
    void PrivacyOpen();

private:
    void OnStart() override;

    void UserSplashScreen();
    /// The moment set aside for an app-open ad. The splash shows none.
    void ShowAppOpenAd();
    void MainMenu();
    engine::Routine LeadOnOnceAnswered();

    engine::TweenHandle fill;
    engine::RoutineHandle leading;
};

}  // namespace game
