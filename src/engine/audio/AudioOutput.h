#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/System.h"

namespace engine {

/// Makes the world's audio sources heard, and falls silent while the application is paused.
/// Without a sound device it does nothing.
class AudioOutput final : public System {
public:
    explicit AudioOutput(World& world) : world(world), mixer(Mixer::Open()) {}

    /// Readies every clip in a folder of the assets, so that none holds up a frame when it first plays.
    /// Throws AssetError.
    void Preload(const std::string& folder);

    /// Brings the device in line with the scene. Each frame does so; call it when frames have stopped.
    void FollowScene();

private:
    /// What a channel of the mixer is playing.
    struct Voice {
        Ref<AudioSource> source;
        bool mustBeStopped = false;  ///< When its source stops or goes.
    };

    static bool IsFarFromEnd(const AudioSource::Playback& playback);

    void OnPresent() override { FollowScene(); }
    void Follow(Mixer::Channel channel);
    void StartIfNew(AudioSource& source);

    World& world;
    std::unique_ptr<Mixer> mixer;
    std::array<Voice, Mixer::kStreamChannel + 1> voices;
};

}  // namespace engine
