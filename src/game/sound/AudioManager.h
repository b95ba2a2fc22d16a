#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/sound/SoundLibrary.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Plays all sound for the whole run: one music track, any number of effects and one voice at a time.
/// An unknown key plays nothing. The save store must be created before it.
class AudioManager final : public engine::Component {
public:
    static inline engine::Ref<AudioManager> Instance;

    engine::Template audioSourcePrefab;  ///< An object with an AudioSource.
    SoundLibrary soundLibrary;
    float musicVolume = 1;
    float sfxVolume = 1;  ///< The volume of voices.
    engine::Ref<engine::AudioSource> activeGizmitSFX;
    engine::Ref<engine::AudioSource> musicSource;
    std::string lastMusicKey;  ///< The music last asked for, whether it played or not.

    engine::Event<std::string_view> onPlayed;  ///< With the key of each sound that starts.

    void PlayMusic(const std::string& clipName, bool loop);
    void StopMusic();
    void ResumeMusic();

    void PlaySFX(std::string_view clipName);
    /// A voice, which cuts off the one before.
    void PlaySFXGizmit(std::string_view clipName);

    // These three save the record.
    void ToggleMusic(bool on);           ///< On starts the last music again.
    void SetMusicEnabled(bool enabled);  ///< On starts nothing.
    void SetSFXEnabled(bool enabled);

    void SetMusicVolume(float volume) { musicVolume = volume; }
    void SetSFXVolume(float volume) { sfxVolume = volume; }

private:
    void OnCreate() override;

    void LoadVolumesFromSave();
    engine::AudioSource* Play(std::string_view key, const engine::AudioClip& clip, bool loop, float volume);
    void Release(engine::Ref<engine::AudioSource>& source);
    engine::Routine ReleaseVoiceAfter(float seconds);

    engine::RoutineHandle gizmitDespawnRoutine;
};

/// Plays an effect, when there is an audio manager.
void PlayEffect(std::string_view key);

/// The sound of every menu and panel button.
inline void PlayButtonClick() {
    PlayEffect("ButtonClick");
}

}  // namespace game
