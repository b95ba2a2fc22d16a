#pragma once

#include <map>
#include <memory>
#include <optional>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

struct AudioClip;

/// The sound device. Short clips are decoded beforehand and overlap freely; a long one is decoded
/// while it plays, on a single channel that the next long clip takes over.
class Mixer {
public:
    using Channel = int;
    static constexpr Channel kEffectChannels = 32;
    static constexpr Channel kStreamChannel = kEffectChannels;

    /// None, and a warning, when there is no device.
    static std::unique_ptr<Mixer> Open();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Does now the work that the clip's first Play would have to do. Throws AssetError.
    void Prepare(const AudioClip& clip);

    /// None when every channel is busy.
    std::optional<Channel> Play(const AudioClip& clip, bool loop, float volume);
    void SetVolume(Channel channel, float volume);
    void Stop(Channel channel);
    void SetPaused(bool value);

private:
    struct Sound {
        Mix_Chunk* decoded = nullptr;
        _Mix_Music* stream = nullptr;
    };

    Mixer() = default;

    std::map<const AudioClip*, Sound> sounds;
    bool paused = false;
};

}  // namespace engine
