/*
 * Connects the three switches of the settings panel to the save record. OnStart shows the stored
 * states and binds a save method to each toggle, and from then on a change is saved at once. Music
 * and effects go through the audio manager, while vibration is written here directly.
 */
#include "game/sound/SettingsAudioUI.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"
#include "game/save/SaveManager.h"
#include "game/sound/AudioManager.h"

namespace game {

void SettingsAudioUI::OnEnable() {
    GetWorld().Use<engine::Tweens>().Restart(kOpenTweens);
}

void SettingsAudioUI::OnStart() {
    const auto bind = [this](const engine::Ref<engine::Toggle>& toggle, int status, auto save) {
        if (!toggle) return;
        // Set without notifying, so that showing a stored state neither saves the record nor
        // restarts the music.
        toggle->SetOnWithoutNotify(status == 1);
        toggle->onValueChanged.Add(*this, save);
    };
    bind(musicToggle, CurrentSave().GameMusicStatus, &SettingsAudioUI::SaveMusic);
    bind(sfxToggle, CurrentSave().GameSFXStatus, &SettingsAudioUI::SaveSFX);
    bind(vibrationToggle, CurrentSave().GameVibrationStatus, &SettingsAudioUI::SaveVibration);
}

void SettingsAudioUI::CloseSettings() {
    PlayButtonClick();
    GetWorld().Use<engine::Tweens>().Restart(kCloseTweens);
}

void SettingsAudioUI::SaveMusic(bool on) {
    AudioManager& audio = *AudioManager::Instance;
    // Must come before PlayMusic, which reads the saved status and refuses to play while it is
    // still 0.
    audio.SetMusicEnabled(on);
    audio.SetMusicVolume(on ? 1 : 0);
    if (!on) return;
    engine::log::Info("Music played");
    audio.PlayMusic("BgMusic", true);
}

void SettingsAudioUI::SaveSFX(bool on) {
    AudioManager::Instance->SetSFXEnabled(on);
    AudioManager::Instance->SetSFXVolume(on ? 1 : 0);
}

void SettingsAudioUI::SaveVibration(bool on) {
    CurrentSave().GameVibrationStatus = on ? 1 : 0;
    SaveManager::Instance->SaveGame();
}

}  // namespace game
