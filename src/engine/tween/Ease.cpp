/*
 * Turns a fraction of time into a fraction of progress, with one formula for each curve; the back
 * and elastic curves leave 0..1 on their way.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace engine {

float Eased(Ease ease, float t) {
    // OutElastic's formula would give about 1.0005 at 1, so the ends are settled here.
    if (t <= 0 || t >= 1) return Clamp01(t);
    constexpr float kOvershoot = 1.70158f;  // Swings a tenth past the end.
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
    }
    return t;
}

}  // namespace engine
