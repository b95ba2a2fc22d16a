/*
 * Plays clips through SDL_mixer, either from decoded chunks on the effect channels or as music on
 * the one stream channel. Open yields a mixer only once the device is open. Prepare caches one
 * loaded sound per clip address, and Play, which prepares on demand, returns the channel number
 * that SetVolume and Stop take.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/MutedErrorStream.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;  ///< That of our clips, so that none is resampled across its loop's seam.
constexpr int kBufferFrames = 1024;
constexpr float kLongestDecodedSeconds = 15;

bool OpenDevice() {
    const MutedErrorStream muted;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
    // Built before the device is opened, so that on failure its destructor shuts down whatever
    // part of SDL had started.
    std::unique_ptr<Mixer> mixer{new Mixer};
    if (!OpenDevice()) {
        log::Warning("There is no sound device ({}); playing silently.", SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    return mixer;
}

Mixer::~Mixer() {
    for (const auto& [clip, sound] : sounds) {
        Mix_FreeChunk(sound.decoded);
        Mix_FreeMusic(sound.stream);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

void Mixer::Prepare(const AudioClip& clip) {
    if (sounds.contains(&clip)) return;
    // SDL reads these bytes in place, and a stream goes on reading them while it plays, so the
    // clip must stay put and unchanged as long as this mixer uses it.
    SDL_RWops* bytes = SDL_RWFromConstMem(clip.encoded.data(), static_cast<int>(clip.encoded.size()));
    const Sound sound = clip.length > kLongestDecodedSeconds
                            ? Sound{.stream = Mix_LoadMUSType_RW(bytes, MUS_OGG, SDL_TRUE)}
                            : Sound{.decoded = Mix_LoadWAV_RW(bytes, SDL_TRUE)};
    if (!sound.decoded && !sound.stream) throw AssetError(clip.path, SDL_GetError());
    sounds[&clip] = sound;
}

std::optional<Mixer::Channel> Mixer::Play(const AudioClip& clip, bool loop, float volume) {
    Prepare(clip);
    const Sound& sound = sounds[&clip];
    // Here -1 means a search of all effect channels, and it is also the answer when none is free.
    const Channel channel = sound.stream ? kStreamChannel : Mix_GroupAvailable(-1);
    if (channel < 0) return std::nullopt;

    SetVolume(channel, volume);
    const int repeats = loop ? -1 : 0;
    if (sound.stream) {
        Mix_PlayMusic(sound.stream, repeats);
    } else {
        Mix_PlayChannel(channel, sound.decoded, repeats);
    }
    return channel;
}

void Mixer::SetVolume(Channel channel, float volume) {
    // Volume 0.3 gives 0.3 * 128 = 38.4, so level 38.
    const int level = static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
    if (channel == kStreamChannel) {
        Mix_VolumeMusic(level);
    } else {
        Mix_Volume(channel, level);
    }
}

void Mixer::Stop(Channel channel) {
    if (channel == kStreamChannel) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(channel);
    }
}

void Mixer::SetPaused(bool value) {
    // AudioOutput calls this on each frame, so only a change of state is passed on to SDL.
    if (std::exchange(paused, value) == value) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace engine
