/*
 * Turns analytics events and ad revenue reports into JSON records, one to a line, and appends them
 * to a local file. Both public methods start from NewRecord, which stamps the time and the
 * service, add their own fields and hand the result to Append. That method makes room, writes the
 * line and undoes a write that failed. Callers are not told of a failure; it only reaches the log.
 */
#include "services/reporting/ReportFile.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/Json.h"

namespace services {

using engine::Json;

void ReportFile::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Json members = Json::Object();
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { members.Set(parameter.name, value); }, parameter.value);
    }
    Append(NewRecord("analytics").Set("event", name).Set("parameters", members));
}

void ReportFile::LogAdRevenue(const AdRevenue& report) {
    Json extras = Json::Object();
    for (const auto& [name, value] : report.extras) extras.Set(name, value);
    Append(NewRecord("attribution")
               .Set("network", report.monetizationNetwork)
               .Set("platform", report.mediationPlatform)
               .Set("revenue", report.revenue)
               .Set("currency", report.currency)
               .Set("extras", extras));
}

Json ReportFile::NewRecord(const char* service) const {
    return Json::Object().Set("time", clock.Now().ToText()).Set("service", service);
}

void ReportFile::Append(const Json& record) {
    const std::string line = record.Dump() + '\n';

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    bool existed = !error;
    // With mostBytes at 100 and 90 bytes in the file, a line of 10 still fits and one of 11 moves
    // the file away. A new file takes its first line whatever the length.
    bool hasRoom = !existed || size + line.size() <= mostBytes;
    if (!hasRoom) {
        std::filesystem::rename(path, path + ".old", error);
        hasRoom = !error;
        existed = false;
    }

    if (hasRoom) {
        if (std::ofstream{path, std::ios::app} << line << std::flush) return;
        // A line cut short would spoil the file for its readers, and an empty file says nothing.
        if (existed) {
            std::filesystem::resize_file(path, size, error);
        } else {
            std::filesystem::remove(path, error);
        }
    }
    // The exchange gives back the old flag, so one object warns at its first failure and not
    // again.
    if (!std::exchange(hasWarned, true)) engine::log::Warning("Reports cannot be written to {}.", path);
}

}  // namespace services
