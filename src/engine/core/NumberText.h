#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

/// Numbers as text. Nothing here depends on a locale.
namespace engine::text {

/// Exactly `decimals` decimals, halves rounded away from zero: 2.5 reads "3".
std::string Fixed(double value, int decimals = 0);

/// At most one decimal, and none when it is zero: "1.5", "10".
std::string Trimmed(float value);

/// Digits grouped by thousands: "1,234,567".
std::string Grouped(std::int64_t value);

enum class LargestUnit { Millions, Billions };

/// A short amount: "999", "1.5K", "700M" and, when allowed, "2B". The unit is chosen on the exact value, so
/// that 999,999,999 is still "1000M".
std::string Compact(double value, LargestUnit largest = LargestUnit::Millions);

/// Whole seconds as hours, minutes and seconds: "17:03:09". Whole days are dropped.
std::string Clock(double seconds);

/// "True" or "False".
const char* Bool(bool value);

/// "(1.00, 2.50, -3.00)".
std::string Vector(Vec3 value);

/// The nearest whole number, halves going to the even one: 2.5 gives 2, 3.5 gives 4.
/// Values beyond the range of int stop at its limits.
int RoundHalfEven(float value);

}  // namespace engine::text
