/*
 * Drives a services::ReportFile against a real temporary folder and reads the result back from
 * disk. The tests cover rotation within a size limit, a path in a folder that does not exist, and
 * a disk that fills up. RecordsIn parses each line by itself, so a record broken over two lines
 * would not come back as one.
 */
#include "services/reporting/ReportFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "crash/Hardship.h"
#include "engine/storage/JsonReader.h"
#include "support/FakeWallClock.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

namespace test {
namespace {

std::vector<engine::JsonReader> RecordsIn(const std::string& path) {
    std::vector<engine::JsonReader> records;
    std::ifstream file{path};
    for (std::string line; std::getline(file, line);)
        records.push_back(engine::JsonReader::Parse(line, path));
    return records;
}

TEST(ReportFileTest, KeepsTheNewestReportsAsWholeLinesWithinItsSize) {
    const TempFolder folder;
    const FakeWallClock clock;
    const std::string path = folder.Path() + "/reports.jsonl";
    services::ReportFile reports{path, 1000, clock};

    // The line break in this value has to be escaped on disk. Written raw, it would end the line
    // in the middle of the record.
    reports.LogAdRevenue({"house", "mediation", 0, "USD", {{"ad_unit", "two\nlines"}}});
    EXPECT_EQ(RecordsIn(path).at(0)["extras"]["ad_unit"].As<std::string>(), "two\nlines");

    for (double i = 1; i <= 100; ++i) reports.LogEvent("seen", {{"value", i}});
    EXPECT_EQ(RecordsIn(path).back()["parameters"]["value"].As<double>(), 100);
    EXPECT_FALSE(RecordsIn(path + ".old").empty());
    // The bound is twice the size given to the constructor, a share for the current file and one
    // for the .old file. Any further file in the folder would count too.
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator{folder.Path()}) total += file.file_size();
    EXPECT_LE(total, 2000u);
}

TEST(ReportFileTest, AFileThatCannotBeWrittenIsMentionedOnce) {
    const LogCapture log;
    const TempFolder folder;
    const FakeWallClock clock;
    services::ReportFile reports{folder.Path() + "/missing/reports.jsonl", 1000, clock};
    reports.LogEvent("first", {});
    reports.LogEvent("second", {});
    EXPECT_EQ(log.problems.size(), 1u);
}

TEST(ReportFileTest, AFullDiskLeavesNeitherAnEmptyFileNorALineCutShort) {
    const TempFolder folder;
    const FakeWallClock clock;
    const std::string path = folder.Path() + "/reports.jsonl";
    ExpectInChild([&] {
        const LogCapture log;
        services::ReportFile reports{path, 100'000, clock};
        {
            // The full disk lasts for this scope only, and the same ReportFile must write again
            // once it is over.
            const FullDisk disk;
            reports.LogEvent("lost", {});
        }
        EXPECT_FALSE(std::filesystem::exists(path));

        reports.LogEvent("kept", {});
        const std::string kept = ReadFile(path);
        {
            // Ten bytes beyond the present length let the next record begin but not end.
            const FullDisk disk{kept.size() + 10};
            reports.LogEvent("cut short", {{"value", 1.0}});
        }
        EXPECT_EQ(ReadFile(path), kept);
    });
}

}  // namespace
}  // namespace test
