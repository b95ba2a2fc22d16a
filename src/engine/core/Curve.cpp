/*
 * Finds the first key later than the asked time and blends towards it from the key before.
 */
#include "engine/core/Curve.h"

#include "engine/core/Math.h"

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 1;
    // Of keys at the same time the last counts, so the span divided by below is above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    return Lerp(previous.value, next->value, (time - previous.time) / (next->time - previous.time));
}

}  // namespace engine
