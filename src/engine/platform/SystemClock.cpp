/*
 * Takes the offset for the very moment it read, so both agree around a daylight-saving change.
 */
#include "engine/platform/SystemClock.h"

#include <ctime>

namespace engine {

DateTime SystemClock::Now() const {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    // localtime_r need not load the zone itself.
    tzset();
    localtime_r(&now.tv_sec, &local);
    return DateTime::FromUnixTime(now.tv_sec, static_cast<int>(local.tm_gmtoff / 60))
        .Plus(static_cast<double>(now.tv_nsec) * 1e-9);
}

}  // namespace engine
