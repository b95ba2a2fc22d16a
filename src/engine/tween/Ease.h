#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutSine, InBack, OutBack, OutElastic };

/// How far a tween has come at fraction `t` of its time. Exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace engine
