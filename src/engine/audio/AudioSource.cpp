#include "engine/audio/AudioSource.h"

#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {

void AudioSource::Play() {
    playback = {
        .clip = clip, .loop = loop, .secondsLeft = clip ? clip->length : 0, .startFrame = GetTime().frame};
}

void AudioSource::OnEnable() {
    GetWorld().Use<Roster<AudioSource>>().Add(*this);
}

void AudioSource::OnUpdate(float) {
    // The time that the starting frame covers had passed before the sound began.
    if (!IsPlaying() || playback.loop || GetTime().frame == playback.startFrame) return;
    playback.secondsLeft -= GetTime().unscaledDelta;
    if (playback.secondsLeft <= 0) Stop();
}

void AudioSource::OnDisable() {
    Stop();
    GetWorld().Use<Roster<AudioSource>>().Remove(*this);
}

}  // namespace engine
