/*
 * Keeps the mixer's channels matched to the scene's audio sources by polling. FollowScene first
 * updates or releases the channels in use, then sends the sounds that have not yet reached the
 * device, so a channel freed in a frame can serve again in that frame.
 */
#include "engine/audio/AudioOutput.h"

#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// The device runs a little behind the scene, so a sound that is stopped this close to its end plays out.
constexpr float kRingOutSeconds = 0.1f;

}  // namespace

bool AudioOutput::IsFarFromEnd(const AudioSource::Playback& playback) {
    return playback.loop || playback.secondsLeft > kRingOutSeconds;
}

void AudioOutput::Preload(const std::string& folder) {
    Assets& assets = world.Service<Assets>();
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator{assets.PathOf(folder), error}) {
        if (file.path().extension() != ".ogg") continue;
        const AudioClip& clip = assets.Get<AudioClip>(folder + "/" + file.path().filename().string());
        if (mixer) mixer->Prepare(clip);
    }
    // A folder that cannot be opened yields no entries, so its error surfaces only here.
    if (error) throw AssetError(assets.PathOf(folder), error.message());
}

void AudioOutput::FollowScene() {
    if (!mixer) return;
    for (Mixer::Channel channel = 0; channel < std::ssize(voices); ++channel) Follow(channel);
    mixer->SetPaused(world.IsPaused());
    if (world.IsPaused()) return;
    world.Use<Roster<AudioSource>>().ForEach([this](AudioSource& source) { StartIfNew(source); });
}

void AudioOutput::Follow(Mixer::Channel channel) {
    Voice& voice = voices[channel];
    const AudioSource* source = voice.source.Get();
    // Play resets `sentToDevice`, so a restarted source fails this test and lets go of its old
    // channel before StartIfNew seeks a new one.
    if (source && source->IsPlaying() && source->playback.sentToDevice) {
        mixer->SetVolume(channel, source->volume);
        voice.mustBeStopped = IsFarFromEnd(source->playback);
        return;
    }
    if (voice.mustBeStopped) mixer->Stop(channel);
    voice = {};
}

void AudioOutput::StartIfNew(AudioSource& source) {
    AudioSource::Playback& playback = source.playback;
    // Marked as sent before a channel is sought, so a sound that finds none is dropped rather than
    // started late.
    if (!source.IsPlaying() || std::exchange(playback.sentToDevice, true)) return;
    if (const auto channel = mixer->Play(*playback.clip, playback.loop, source.volume)) {
        voices[*channel] = {source, IsFarFromEnd(playback)};
    }
}

}  // namespace engine
