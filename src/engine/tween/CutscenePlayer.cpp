/*
 * Plays a copy of the timeline, which can thus be played again; starting anew kills the current
 * run without raising onStopped.
 */
#include "engine/tween/CutscenePlayer.h"

#include "engine/scene/World.h"

namespace engine {

void CutscenePlayer::Play() {
    playing.Kill();
    playing = GetWorld().Use<Tweens>().Play(*this, Tween{timeline}.OnComplete([this] { onStopped.Raise(); }));
}

void CutscenePlayer::Stop() {
    if (!IsPlaying()) return;
    playing.Kill();
    onStopped.Raise();
}

}  // namespace engine
