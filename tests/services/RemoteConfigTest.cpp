/*
 * Fetches a configuration from loopback servers and from files, and checks where the values came
 * from, what they are and how many problems were logged. Fetch makes a new JsonRemoteConfig each
 * time but keeps the cache file in `folder`, so calls in one test act as successive runs of the
 * game. The servers work only while they are polled, so Fetch polls them and steps the world in
 * turn until the completion event arrives.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "crash/Hardship.h"
#include "services/LoopbackServer.h"
#include "services/config/JsonRemoteConfig.h"
#include "support/WorldTest.h"

namespace test {
namespace {

using Origin = services::FetchResponse::Origin;

std::string Http(std::string_view status, std::string_view body) {
    // No length is given, so the body ends where the server stops sending. `status` may bring
    // header lines of its own, as the redirects below do.
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\n\r\n{}", status, body);
}

class RemoteConfigTest : public WorldTest {
protected:
    // Keeps a proxy set in the environment from being asked for the loopback address.
    RemoteConfigTest() { setenv("no_proxy", "127.0.0.1", 1); }

    /// Fetches as a new run of the game would, with the same cache as the runs before.
    Origin Fetch(const std::string& address, const std::vector<LoopbackServer*>& servers = {},
                 float timeout = 30) {
        auto& config = world.AddSystem<services::JsonRemoteConfig>(
            address, services::Download::Limits{timeout, 200, trusted}, folder.Path() + "/cache.json");
        std::optional<Origin> origin;
        config.fetchCompleted.Add(config,
                                  [&](const services::FetchResponse& response) { origin = response.origin; });
        config.InitializeCore().get();
        config.Fetch({}, {});
        // The loop has no limit of its own. It relies on a fetch that fails or times out
        // completing as well.
        for (frames = 0; !origin; ++frames) {
            for (LoopbackServer* server : servers) server->Poll();
            Step();
            // The transfer runs in real time, so each frame leaves it a moment.
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        }
        values = config.Values();
        return *origin;
    }

    Origin FetchAnswer(const std::string& response) {
        LoopbackServer server{response};
        return Fetch(server.Address(), {&server});
    }

    TempFolder folder;
    std::string trusted;  ///< The certificates that https trusts; none but the system's when empty.
    services::ConfigValues values;
    int frames = 0;
};

TEST_F(RemoteConfigTest, ValuesComeFromTheServerAndKeepTheirTypes) {
    EXPECT_EQ(
        FetchAnswer(Http("200 OK", R"({"on": true, "whole": 90, "real": 4.5, "text": "hi", "list": [1]})")),
        Origin::Remote);
    EXPECT_TRUE(values.Get("on", false));
    EXPECT_EQ(values.Get("whole", 0.0f), 90);
    EXPECT_EQ(values.Get("real", 0.0f), 4.5f);
    EXPECT_EQ(values.Get<std::string>("text", ""), "hi");
    // A value of another type counts as absent: the fallback of -1 comes back, as it does for a
    // key that is not there. A number does not pass for a boolean either.
    for (const char* key : {"on", "text", "list", "absent"}) EXPECT_EQ(values.Get(key, -1.0f), -1) << key;
    EXPECT_FALSE(values.Get("whole", false));
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

TEST_F(RemoteConfigTest, ABadAnswerIsLoggedAndNeverReplacesAGoodCache) {
    const std::string other = R"({"n": 2})";
    const std::string elsewhere = folder.Write("private.json", other);
    const auto fetchBadly = [&](Origin expected, float n) {
        const auto check = [&](Origin origin, std::string_view what) {
            EXPECT_EQ(origin, expected) << what;
            EXPECT_EQ(values.Get("n", 0.0f), n) << what;
            // Each bad answer logs exactly one problem, and the log is emptied for the next.
            EXPECT_EQ(std::exchange(log.problems, {}).size(), 1u) << what;
        };
        // Wherever the body can be read it says 2, so an answer wrongly accepted would show as
        // neither 0 nor 1. One answer promises 100 bytes and sends 8, and one is padded to 208,
        // over the limit of 200 that Fetch sets.
        for (const std::string& response : {
                 Http("500 Oops", other),
                 Http("300 Choose", other),
                 Http("302 Found\r\nLocation: file://" + elsewhere, other),
                 Http("200 OK\r\nContent-Length: 100", other),
                 Http("200 OK", other + std::string(200, ' ')),
                 Http("200 OK", R"({"n": 2)"),
                 Http("200 OK", "[2]"),
                 Http("200 OK", ""),
             }) {
            check(FetchAnswer(response), response);
        }
        // The server is gone at the end of this statement, so nothing listens at the address that
        // was copied from it.
        const std::string closed = LoopbackServer{""}.Address();
        check(Fetch(closed), "down");
        // Takes the request and never answers, so only the timeout of 0.1 ends this fetch.
        LoopbackServer silent{std::nullopt};
        check(Fetch(silent.Address(), {&silent}, 0.1f), "slow");
    };

    // The same bad answers are tried without a cache and then with one. The good answer in between
    // must be all that the cache ever holds.
    fetchBadly(Origin::Default, 0);
    ASSERT_EQ(FetchAnswer(Http("200 OK", R"({"n": 1})")), Origin::Remote);
    fetchBadly(Origin::Cached, 1);

    // With neither a usable answer nor a readable cache, the defaults are left.
    folder.Write("cache.json", "damaged");
    EXPECT_EQ(FetchAnswer(Http("404 Gone", "")), Origin::Default);
}

TEST_F(RemoteConfigTest, HttpsTrustsOnlyWhatItIsToldAndIsNeverRedirectedToHttp) {
    const LoopbackCertificate certificate;
    const std::string answer = Http("200 OK", R"({"n": 2})");
    LoopbackServer unknown{answer, &certificate};
    EXPECT_EQ(Fetch(unknown.Address(), {&unknown}), Origin::Default)
        << "a certificate that nothing vouches for";
    // The client gives up during the handshake, so its request is never sent.
    EXPECT_FALSE(unknown.WasAsked());
    EXPECT_EQ(std::exchange(log.problems, {}).size(), 1u);

    trusted = certificate.File();
    // However the address spells its scheme.
    for (const std::string scheme : {"https", "HTTPS"}) {
        SCOPED_TRACE(scheme);
        LoopbackServer plain{answer};
        LoopbackServer plainRedirect{Http("302 Found\r\nLocation: " + plain.Address(), ""), &certificate};
        // Only the spelling of the scheme changes. Both spellings have five letters, so the rest
        // of the address stays whole.
        const std::string address = scheme + plainRedirect.Address().substr(scheme.size());
        EXPECT_EQ(Fetch(address, {&plainRedirect, &plain}), Origin::Default);
        EXPECT_TRUE(plainRedirect.WasAsked());
        // This server is polled as well, so it would have answered had the redirect been followed.
        EXPECT_FALSE(plain.WasAsked());
        EXPECT_EQ(values.Get("n", 0.0f), 0);
        EXPECT_EQ(std::exchange(log.problems, {}).size(), 1u);
    }

    // A redirect from https to https is followed, so what was refused above was the step down to
    // http.
    LoopbackServer secure{answer, &certificate};
    LoopbackServer secureRedirect{Http("302 Found\r\nLocation: " + secure.Address(), ""), &certificate};
    EXPECT_EQ(Fetch(secureRedirect.Address(), {&secureRedirect, &secure}), Origin::Remote);
    EXPECT_EQ(values.Get("n", 0.0f), 2);
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

TEST_F(RemoteConfigTest, AFullDiskLeavesTheCacheAsItWasAndNoDraftBeside) {
    ASSERT_EQ(Fetch(folder.Write("first.json", R"({"n": 1})")), Origin::Remote);
    const std::string cache = folder.Path() + "/cache.json";
    const std::string cached = ReadFile(cache);
    const std::string second = folder.Write("second.json", R"({"n": 2})");
    // Run in a child process, so that the full disk does not reach the checks that follow.
    ExpectInChild([&] {
        const FullDisk disk;
        EXPECT_EQ(Fetch(second), Origin::Remote);
        EXPECT_EQ(values.Get("n", 0.0f), 2);
        // The new values are used all the same. The one problem logged is the cache that could not
        // be written.
        EXPECT_EQ(log.problems.size(), 1u);
    });
    EXPECT_EQ(ReadFile(cache), cached);
    // A fourth file would be a half-written draft of the cache.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.Path()}, {}), 3)
        << "the two answers and the cache";
}

TEST_F(RemoteConfigTest, ABundledFileArrivesInTheNextFrameWhereverItLies) {
    // The name is full of characters that have a meaning in a URL, so the path has to be taken
    // literally.
    EXPECT_EQ(Fetch(folder.Write("odd name #1 100%?.json", R"({"n": 3})")), Origin::Remote);
    // One step exactly: the answer arrives neither within the call to Fetch nor later than the
    // next frame.
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(values.Get("n", 0.0f), 3);
}

}  // namespace
}  // namespace test
