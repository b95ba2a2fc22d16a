#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A moment, with the offset from UTC of the clock it was read on. It stays within the years 1 to 9999.
class DateTime {
public:
    static constexpr double kHour = 3600;  ///< In seconds.
    static constexpr double kDay = 24 * kHour;

    /// The earliest moment.
    DateTime() = default;
    static DateTime FromUnixTime(std::int64_t seconds, int utcOffsetMinutes = 0);

    /// Reads ISO 8601 as ToText writes it; the fraction may be shorter or absent, and the offset "Z".
    static std::optional<DateTime> Parse(std::string_view text);
    /// Local date and time to seven decimals, and the offset: "2024-03-09T14:05:00.1234567+01:00".
    std::string ToText() const;

    DateTime Plus(double seconds) const;
    /// Time that really passed, whatever the two offsets; negative when `earlier` is in fact later.
    double SecondsSince(const DateTime& earlier) const;

    bool operator==(const DateTime&) const = default;

private:
    std::int64_t localTicks = 0;  ///< Ten-millionths of a second since the year 1 began.
    int utcOffsetMinutes = 0;
};

}  // namespace engine
