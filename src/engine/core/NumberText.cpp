/*
 * Turns numbers into display text, with Fixed doing the rounding that Trimmed, Compact and Vector
 * build on.
 */
#include "engine/core/NumberText.h"

#include <fmt/core.h>

namespace engine::text {

std::string Fixed(double value, int decimals) {
    // Rounds before formatting, because fmt alone would take 2.5 to the even "2".
    const double scale = std::pow(10.0, decimals);
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string Trimmed(float value) {
    // Scaling in single precision keeps 1.15f, which lies just below 1.15, a half.
    std::string digits = Fixed(std::round(value * 10) / 10.0, 1);
    if (digits.ends_with(".0")) digits.resize(digits.size() - 2);
    return digits;
}

std::string Grouped(std::int64_t value) {
    std::string digits = std::to_string(value);
    const int first = value < 0 ? 1 : 0;
    // Works from the right, so that earlier commas do not shift later positions: 1234567 gets one
    // at 4, then at 1. Stopping at `first` keeps -123 from becoming "-,123".
    for (int at = static_cast<int>(digits.size()) - 3; at > first; at -= 3) digits.insert(at, 1, ',');
    return digits;
}

std::string Compact(double value, LargestUnit largest) {
    const auto in = [value](double unit, const char* suffix) {
        return Trimmed(static_cast<float>(value / unit)) + suffix;
    };
    // Negative amounts pass all three tests and come out whole, without a unit.
    if (largest == LargestUnit::Billions && value >= 1e9) return in(1e9, "B");
    if (value >= 1e6) return in(1e6, "M");
    if (value >= 1e3) return in(1e3, "K");
    return Fixed(value);
}

std::string Clock(double seconds) {
    // Dropping the days first keeps the value small enough for an int: 90061 leaves 3661,
    // "01:01:01". Negative times read as midnight.
    const auto whole = static_cast<int>(std::fmod(std::max(seconds, 0.0), 24 * 3600));
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

const char* Bool(bool value) {
    return value ? "True" : "False";
}

std::string Vector(Vec3 value) {
    return fmt::format("({}, {}, {})", Fixed(value.x, 2), Fixed(value.y, 2), Fixed(value.z, 2));
}

int RoundHalfEven(float value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamps as double, since a float cannot hold the largest int exactly. The halves rely on the
    // default rounding mode.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

}  // namespace engine::text
