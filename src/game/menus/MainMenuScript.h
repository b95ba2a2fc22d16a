#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// Runs the main menu: its panels, the balance, and the choice of a mode, which leads on to the weapons.
class MainMenuScript final : public engine::Component {
public:
    // The ids of the scene's tweens that open and close the exit panel. The closing one also hides it.
    static constexpr const char* kExitOnTweens = "ExitOn";
    static constexpr const char* kExitOffTweens = "ExitOff";

    static inline engine::Ref<MainMenuScript> Instance;  ///< The newest.

    engine::Ref<engine::SceneObject> MainMenuPanel;
    engine::Ref<engine::SceneObject> SettingsPanel;
    engine::Ref<engine::SceneObject> ModeSelectionpanel;
    engine::Ref<engine::SceneObject> LaodingPanel;  ///< The loading screen that leads to the next scene.
    engine::Ref<engine::SceneObject> ExitPanel;
    engine::Ref<engine::Text> Usercoins;
    engine::Ref<engine::SceneObject> fakeloadingPanel;  ///< A short progress over the mode panel.

    // The buttons.
    void PlayButtonClicked();
    /// `modeType` is the name of the mode's scene.
    void ModeButtoclicked(const std::string& modeType);
    void SettingsButton();
    void MarketClicked(const std::string& url);
    void ExitButtonClicked();
    void Noexit();
    void Yesexit();

    // For the daily reward.
    /// Shows the menu's own panel. It never hides it.
    void ActiveMainMenuPanel(bool flag);
    /// Credits `cash` and saves.
    void Updatecash(int cash);
    void Updateusercoins();

    static std::string FormatMoney(std::int64_t value);
    void PlayTween(std::string_view id);

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace game
