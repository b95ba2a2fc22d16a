#pragma once

#include <cstdint>
#include <string>

#include "services/reporting/Analytics.h"
#include "services/reporting/Attribution.h"

namespace engine {
class Json;
class WallClock;
}  // namespace engine

namespace services {

/// Keeps analytics events and revenue reports as JSON lines on this machine; nothing is sent anywhere.
/// A file that is full moves to `path` + ".old", in place of the one before it.
class ReportFile final : public Analytics, public Attribution {
public:
    ReportFile(std::string path, std::uintmax_t mostBytes, const engine::WallClock& clock)
        : path(std::move(path)), mostBytes(mostBytes), clock(clock) {}

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void LogAdRevenue(const AdRevenue& report) override;

private:
    engine::Json NewRecord(const char* service) const;
    void Append(const engine::Json& record);

    std::string path;
    std::uintmax_t mostBytes;
    const engine::WallClock& clock;
    bool hasWarned = false;
};

}  // namespace services
