#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Toggle;
}

namespace game {

/// The settings panel: shows and changes the music, effects and vibration switches of the save record.
class SettingsAudioUI final : public engine::Component {
public:
    // The ids of the kept tweens that bring the panel in and take it away.
    static constexpr const char* kOpenTweens = "SettingsOn";
    static constexpr const char* kCloseTweens = "SettingsOff";

    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Toggle> sfxToggle;
    engine::Ref<engine::Toggle> vibrationToggle;

    void CloseSettings();
    void SaveMusic(bool on);
    void SaveSFX(bool on);
    void SaveVibration(bool on);

private:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace game
