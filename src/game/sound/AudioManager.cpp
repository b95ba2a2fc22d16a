/*
 * Plays clips through pooled AudioSource objects. The public play methods look a key up in the
 * sound library and hand the clip to Play, which spawns and starts a source. Music and the voice
 * keep a reference for a later Release, while an effect goes back to the pool after its clip's
 * length. The on and off switches live in the save record, which must exist before OnCreate reads
 * it.
 */
#include "game/sound/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Pool.h"
#include "game/save/SaveManager.h"

namespace game {
namespace {

constexpr float kEffectVolume = 0.5f;

}  // namespace

void AudioManager::OnCreate() {
    // A second manager destroys itself before it can replace Instance, so the first one and its
    // music carry on across scenes.
    if (Instance && Instance != this) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossScenes();
    LoadVolumesFromSave();
    soundLibrary.Init();
}

void AudioManager::LoadVolumesFromSave() {
    musicVolume = CurrentSave().GameMusicStatus == 1 ? 1 : 0;
    sfxVolume = CurrentSave().GameSFXStatus == 1 ? 1 : 0;
}

void AudioManager::PlayMusic(const std::string& clipName, bool loop) {
    // Kept before the switch is checked, so that ToggleMusic(true) can start a track that was
    // asked for while music was off.
    lastMusicKey = clipName;
    if (CurrentSave().GameMusicStatus == 0) {
        engine::log::Info("Music disabled");
        return StopMusic();
    }
    // Looked up before the old track is stopped: an unknown key leaves the current music playing.
    const engine::AudioClip* clip = soundLibrary.GetClip(clipName);
    if (!clip) return;
    StopMusic();
    musicSource = Play(clipName, *clip, loop, 1);
    engine::log::Info("Music played");
}

void AudioManager::StopMusic() {
    if (!musicSource) return;
    engine::log::Info("Music stopped");
    Release(musicSource);
}

void AudioManager::ResumeMusic() {
    if (musicSource) musicSource->Play();
}

void AudioManager::ToggleMusic(bool on) {
    SetMusicEnabled(on);
    if (on && !lastMusicKey.empty()) PlayMusic(lastMusicKey, true);
}

void AudioManager::SetMusicEnabled(bool enabled) {
    CurrentSave().GameMusicStatus = enabled ? 1 : 0;
    SaveManager::Instance->SaveGame();
    if (!enabled) StopMusic();
}

void AudioManager::SetSFXEnabled(bool enabled) {
    CurrentSave().GameSFXStatus = enabled ? 1 : 0;
    SaveManager::Instance->SaveGame();
}

void AudioManager::PlaySFX(std::string_view clipName) {
    const engine::AudioClip* clip = soundLibrary.GetClip(clipName);
    if (CurrentSave().GameSFXStatus == 0 || !clip) return;
    if (engine::AudioSource* source = Play(clipName, *clip, false, kEffectVolume)) {
        // No reference is kept, so effects may overlap and each ends on its own delay.
        GetWorld().Use<engine::Pool>().ReturnAfter(source->Object(), clip->length);
    }
}

void AudioManager::PlaySFXGizmit(std::string_view clipName) {
    const engine::AudioClip* clip = soundLibrary.GetClip(clipName);
    if (!clip) return;
    // The old timer has to stop first, since it releases whatever voice is active when it ends. If
    // a 3-second voice were replaced after 2 seconds, its timer would cut the new one off 1 second
    // in.
    gizmitDespawnRoutine.Stop();
    Release(activeGizmitSFX);
    activeGizmitSFX = Play(clipName, *clip, false, sfxVolume);
    gizmitDespawnRoutine = StartRoutine(ReleaseVoiceAfter(clip->length));
}

engine::Routine AudioManager::ReleaseVoiceAfter(float seconds) {
    co_await engine::Seconds{seconds};
    Release(activeGizmitSFX);
}

engine::AudioSource* AudioManager::Play(std::string_view key, const engine::AudioClip& clip, bool loop,
                                        float volume) {
    const engine::SceneObject* holder = GetWorld().Use<engine::Pool>().Spawn(audioSourcePrefab, Object());
    auto* source = holder ? holder->Get<engine::AudioSource>() : nullptr;
    if (!source) return nullptr;
    source->clip = &clip;
    source->loop = loop;
    source->volume = volume;
    source->Play();
    onPlayed.Raise(key);
    return source;
}

// Clears the caller's own reference, so a repeated call does nothing and the object isn't returned
// to the pool twice.
void AudioManager::Release(engine::Ref<engine::AudioSource>& source) {
    if (!source) return;
    source->Stop();
    GetWorld().Use<engine::Pool>().Return(source->Object());
    source = nullptr;
}

void PlayEffect(std::string_view key) {
    if (AudioManager::Instance) AudioManager::Instance->PlaySFX(key);
}

}  // namespace game
