/*
 * Checks dates as text and in arithmetic, the system clock, the opening of web addresses through a
 * fake device, and the exit status of a run that fails on an asset. LogCapture holds the problems
 * a test reports, so a refusal is checked both by its result and by what it logs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/Assets.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemClock.h"
#include "engine/storage/JsonReader.h"
#include "support/FakeDevice.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

namespace engine {
namespace {

TEST(DateTime, TextRoundTripsToTheLastDigit) {
    for (const char* text : {"2024-02-29T23:59:59.9999999-03:30", "0001-01-01T00:00:00.0000000+00:00",
                             "9999-12-31T01:02:03.0000001+14:00"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToText(), text);
    }
    EXPECT_EQ(DateTime::Parse("2024-03-09T10:00:00.5Z")->ToText(), "2024-03-09T10:00:00.5000000+00:00");
    // The second argument is the offset in minutes: 1,700,000,000 s is 22:13:20 in UTC, which 60
    // turns into 23:13:20 at +01:00.
    EXPECT_EQ(DateTime::FromUnixTime(1'700'000'000, 60).ToText(), "2023-11-14T23:13:20.0000000+01:00");
}

TEST(DateTime, RefusesTextThatIsNoMoment) {
    // Among them are a 29 February outside a leap year, hour 24, a missing offset, year 0, a point
    // with no digits after it and a trailing space.
    for (const char* text :
         {"", "yesterday", "2023-02-29T00:00:00Z", "2024-01-01T24:00:00Z", "2024-01-01T00:00:00",
          "0000-01-01T00:00:00Z", "2024-01-01T00:00:00.Z", "2024-01-01T00:00:00+01:00 "}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, CountsRealTimeAcrossOffsetsAndStopsAtTheCalendarsEnds) {
    const DateTime winter = *DateTime::Parse("2024-03-30T12:00:00+01:00");
    // Noon at +01:00 is 11:00 UTC and noon the next day at +02:00 is 10:00 UTC, so 23 hours pass,
    // not 24.
    EXPECT_EQ(DateTime::Parse("2024-03-31T12:00:00+02:00")->SecondsSince(winter), 23 * DateTime::kHour);
    EXPECT_EQ(winter.Plus(2 * DateTime::kDay - 0.25).ToText(), "2024-04-01T11:59:59.7500000+01:00");
    EXPECT_EQ(winter.Plus(1e30).ToText(), "9999-12-31T23:59:59.9999999+01:00");
    EXPECT_EQ(winter.Plus(-1e30).ToText(), "0001-01-01T00:00:00.0000000+01:00");
}

TEST(SystemClock, TellsThePresentInTheLocalZone) {
    // POSIX counts this offset westwards, so -5:30 here stands for +05:30.
    setenv("TZ", "XXX-5:30", 1);
    const DateTime before = DateTime::FromUnixTime(std::time(nullptr));
    const DateTime now = SystemClock{}.Now();
    unsetenv("TZ");
    EXPECT_TRUE(now.ToText().ends_with("+05:30"));
    EXPECT_NEAR(now.SecondsSince(before), 0, 600);
}

TEST(Device, OpensOnlyWebAddresses) {
    const test::LogCapture log;
    test::FakeDevice device;
    for (const char* url : {"", "file:///etc/passwd", "javascript:x", "--help", "https://", "http:///etc",
                            " http://a.b", "https://a.b/ --flag", "https://a.b/\n", "httpsx://a.b"}) {
        EXPECT_FALSE(device.OpenUrl(url)) << url;
    }
    // One problem for each of the ten refusals, counted before the good addresses are opened.
    EXPECT_EQ(log.problems.size(), 10u);
    const std::vector<std::string> good{"https://example.com/a?b=1&c=2", "http://example.com"};
    for (const std::string& url : good) EXPECT_TRUE(device.OpenUrl(url));
    EXPECT_EQ(device.openedUrls, good);
}

TEST(ExitStatus, AMissingOrDamagedAssetEndsTheRunWithALineThatNamesIt) {
    const test::TempFolder folder;
    folder.Write("data/broken.json", "{\"rods\": [");
    const Assets assets{folder.Path()};
    for (const char* name : {"data/absent.json", "data/broken.json"}) {
        // Made anew for each asset, so the count below starts from zero.
        const test::LogCapture log;
        EXPECT_NE(ExitStatusOf([&] { JsonReader::Open(assets, name); }), EXIT_SUCCESS) << name;
        ASSERT_EQ(log.problems.size(), 1u) << name;
        EXPECT_NE(log.problems[0].find(assets.PathOf(name)), std::string::npos) << log.problems[0];
    }
    EXPECT_EQ(ExitStatusOf([] {}), EXIT_SUCCESS);
}

}  // namespace
}  // namespace engine
