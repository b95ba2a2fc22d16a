/*
 * Derives every kind of draw from Value, so a subclass that overrides it steers them all.
 */
#include "engine/core/Random.h"

namespace engine {

float Random::Value() {
    // SplitMix64, of which the top 24 bits fill a float's mantissa.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    // Dividing by the largest 24-bit number, not by one more, lets the result reach 1.
    return static_cast<float>(bits >> 40) / 0xFFFFFF;
}

float Random::Range(float low, float high) {
    return Lerp(low, high, Value());
}

int Random::Integer(int low, int high) {
    if (high <= low) return low;
    const double span = static_cast<double>(high) - low;
    // A draw of exactly 1 would give `high` itself: for 0 to 3 it makes 3, which is cut to 2.
    // Doubles keep the span from overflowing.
    return static_cast<int>(low + std::min(std::floor(Value() * span), span - 1));
}

Vec2 Random::InsideUnitCircle() {
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    const float radius = std::sqrt(Value());
    const float angle = Value() * 2 * kPi;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
