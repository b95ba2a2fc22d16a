#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip, in real time whatever the time scale. It behaves the same with or without a sound
/// device, and stops when it is disabled.
class AudioSource final : public Component {
public:
    const AudioClip* clip = nullptr;  ///< Read by Play.
    bool loop = false;                ///< Read by Play.
    float volume = 1;                 ///< 0..1; may change while playing.

    /// From the start. On a source that is not yet active, the sound begins when it becomes so.
    void Play();
    void Stop() { playback.clip = nullptr; }
    bool IsPlaying() const { return playback.clip != nullptr; }

private:
    friend class AudioOutput;

    /// What the last Play started.
    struct Playback {
        const AudioClip* clip = nullptr;  ///< None once it has ended.
        bool loop = false;
        float secondsLeft = 0;
        std::uint64_t startFrame = 0;
        bool sentToDevice = false;
    };

    void OnEnable() override;
    void OnUpdate(float dt) override;
    void OnDisable() override;

    Playback playback;
};

}  // namespace engine
