#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace engine {

/// Plays a cut-scene: a timeline of camera moves, object moves and calls.
class CutscenePlayer final : public Component {
public:
    Tween timeline = Tween::Sequence();
    Event<> onStopped;  ///< Played to its end, or stopped early.

    /// Starts from the beginning.
    void Play();
    /// Does nothing unless it is playing.
    void Stop();
    bool IsPlaying() const { return playing.IsPlaying(); }

private:
    TweenHandle playing;
};

}  // namespace engine
