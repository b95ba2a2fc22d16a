/*
 * Plays a rest, a tilt and a pulse forwards and then backwards: by default a pass takes 2 + 1 + 1
 * + 1 = 5 seconds, and two rests meet at the untilted end.
 */
#include "game/effects/TiltAndScale.h"

#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace game {

void TiltAndScale::OnStart() {
    if (!target) return;

    engine::Tween pass = engine::Tween::Sequence();
    pass.AppendInterval(2 * delay)
        .Append(RotateTo(*target, tiltAmount, tiltDuration))
        .Append(ScaleTo(*target, scaleAmount, scaleDuration))
        .Append(ScaleTo(*target, engine::kOne, scaleDuration))
        .WithLoops(engine::Tween::kEndless, engine::LoopType::BackAndForth);
    GetWorld().Use<engine::Tweens>().Play(*this, pass);
}

}  // namespace game
