/*
 * Converts moments between Unix time, text and a count of ticks, and calculates with them. A
 * moment is its local time in ticks of 100 nanoseconds since the start of year 1, with the offset
 * from UTC kept beside it. Parse and Plus keep the count between 0 and the last tick of year 9999,
 * which ToText can write with four digits for the year.
 */
#include "engine/platform/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

using namespace std::chrono;

using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::int64_t kTicksPerSecond = Ticks::period::den;
constexpr sys_days kFirstDay = year{1} / January / 1;
constexpr std::int64_t kLastTick = Ticks{sys_days{year{10000} / January / 1} - kFirstDay}.count() - 1;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// In `shape` a 0 stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
    // Lengths must match too, so text that is cut short or runs on is refused.
    return std::ranges::equal(text, shape,
                              [](char c, char wanted) { return wanted == '0' ? IsDigit(c) : c == wanted; });
}

// Expects digits only, which the callers make sure of with HasShape first.
int Number(std::string_view digits) {
    int number = 0;
    for (const char digit : digits) number = number * 10 + (digit - '0');
    return number;
}

/// Takes a leading ".1234567" off `text`.
Ticks TakeFraction(std::string_view& text) {
    // A point without a digit after it stays in `text`, where the offset parser then refuses it.
    if (text.size() < 2 || text[0] != '.' || !IsDigit(text[1])) return {};
    text.remove_prefix(1);
    Ticks fraction{};
    for (Ticks unit = seconds{1}; !text.empty() && IsDigit(text[0]); text.remove_prefix(1)) {
        // The unit starts at 10,000,000 ticks, so ".25" gives 2 × 1,000,000 + 5 × 100,000 =
        // 2,500,000. From the eighth digit on it is 0: further digits are consumed but add
        // nothing.
        unit /= 10;
        fraction += unit * (text[0] - '0');
    }
    return fraction;
}

std::optional<int> ParseOffsetMinutes(std::string_view text) {
    if (text == "Z") return 0;
    if (!HasShape(text, "+00:00") && !HasShape(text, "-00:00")) return std::nullopt;
    const int hour = Number(text.substr(1, 2));
    const int minute = Number(text.substr(4, 2));
    if (hour > 23 || minute > 59) return std::nullopt;
    // The sign applies to hours and minutes alike: "-05:30" gives -330.
    return (text[0] == '-' ? -1 : 1) * (hour * 60 + minute);
}

}  // namespace

DateTime DateTime::FromUnixTime(std::int64_t unixSeconds, int utcOffsetMinutes) {
    DateTime epoch;
    // The epoch as a local clock shows it: with an offset of 60 minutes it reads 01:00 on 1
    // January 1970. Adding the Unix seconds to that gives local time directly.
    epoch.localTicks = Ticks{sys_days{} - kFirstDay + minutes{utcOffsetMinutes}}.count();
    epoch.utcOffsetMinutes = utcOffsetMinutes;
    return epoch.Plus(static_cast<double>(unixSeconds));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00";
    if (!HasShape(text.substr(0, kShape.size()), kShape)) return std::nullopt;
    const year_month_day date =
        year{Number(text.substr(0, 4))} / Number(text.substr(5, 2)) / Number(text.substr(8, 2));
    const int hour = Number(text.substr(11, 2));
    const int minute = Number(text.substr(14, 2));
    const int second = Number(text.substr(17, 2));
    text.remove_prefix(kShape.size());
    const Ticks fraction = TakeFraction(text);
    const std::optional<int> offset = ParseOffsetMinutes(text);
    // An offset is required. Year 0 would make the count negative, and a leap second written as 60
    // is refused.
    if (!offset || !date.ok() || date.year() < year{1} || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;

    DateTime moment;
    moment.localTicks =
        (sys_days{date} - kFirstDay + hours{hour} + minutes{minute} + seconds{second} + fraction).count();
    moment.utcOffsetMinutes = *offset;
    return moment;
}

std::string DateTime::ToText() const {
    const Ticks local{localTicks};
    const days wholeDays = floor<days>(local);
    const year_month_day date{kFirstDay + wholeDays};
    const hh_mm_ss time{local - wholeDays};
    // The sign is printed on its own, so -330 becomes "-", 5 and 30.
    const int offset = std::abs(utcOffsetMinutes);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", int{date.year()},
                       unsigned{date.month()}, unsigned{date.day()}, time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count(),
                       utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
}

DateTime DateTime::Plus(double span) const {
    // A span this long crosses the whole range, so clamping to it changes no result. It keeps the
    // ticks near 3.2e18, and even added to the largest `localTicks` they fit 64 bits.
    constexpr double kLongestSpan = kLastTick / kTicksPerSecond + 1;
    double whole = 0;
    // Whole seconds are multiplied as integers. A present-day Unix time times 10,000,000 is about
    // 1.7e16, beyond where a double can hold every single tick.
    const double fraction = std::modf(std::clamp(span, -kLongestSpan, kLongestSpan), &whole);
    const std::int64_t ticks =
        std::llround(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond);
    DateTime moved = *this;
    moved.localTicks = std::clamp<std::int64_t>(localTicks + ticks, 0, kLastTick);
    return moved;
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    // Taking out the difference in offsets compares the moments in UTC: 12:00 at +02:00 is 3 hours
    // past 09:00 at +00:00 on the clock, less 2 hours of offset, so 3600 seconds.
    return duration<double>{Ticks{localTicks - earlier.localTicks} -
                            minutes{utcOffsetMinutes - earlier.utcOffsetMinutes}}
        .count();
}

}  // namespace engine
