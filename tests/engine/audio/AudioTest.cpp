/*
 * Tests sound without a loudspeaker, in two ways. AudioTest gives the world one source and, with
 * no device at all, checks how long it counts as playing. AudioOutputTest makes the device write
 * into a pipe, whose samples are then measured for loudness or compared one by one. The
 * environment that picks the driver has to be set before the world first uses AudioOutput, and is
 * cleared again for the tests that follow.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/audio/AudioOutput.h"
#include "support/AssetErrors.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

constexpr const char* kEffect = "sounds/cash_register.ogg";
constexpr const char* kMusic = "sounds/bg_music.ogg";
// Counts both channels, so one second of stereo is 88,200 samples.
constexpr int kSamplesPerSecond = 44100 * 2;

class AudioTest : public test::WorldTest {
protected:
    // Wakes the source, so that a test can play it before the first step.
    AudioTest() { world.WakeNewObjects(); }

    void Play(const char* name, bool loop) {
        source.clip = &test::GameAssets().Get<AudioClip>(name);
        source.loop = loop;
        source.Play();
    }

    AudioSource& source = NewObject().Add<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceASourceStillPlaysForItsClipsLengthInRealTime) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    world.Use<AudioOutput>().Preload("sounds");
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(log.Has("no sound device"));

    // Stops the world's time, so only real time can bring the clip to its end.
    world.SetTimeScale(0);
    Play(kEffect, false);
    // Two frames short of the end. The second in the background must not count; the four steps
    // after it then pass the end by two frames.
    RunFor(source.clip->length - 2 * kFrame);
    world.SetInBackground(true);
    RunFor(1);
    EXPECT_TRUE(source.IsPlaying());
    world.SetInBackground(false);
    Step(4);
    EXPECT_FALSE(source.IsPlaying());

    Play(kEffect, true);
    RunFor(3 * source.clip->length);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioClip, ADamagedFileIsAnErrorThatNamesIt) {
    const std::string whole = test::GameAssets().Read(kEffect);
    std::string garbled = whole;
    // Changes one bit well inside the file, leaving its length and opening as they were.
    garbled[whole.size() * 3 / 4] ^= 1;
    const std::string film = test::GameAssets().Read("video/fishing_rods.ogv");
    for (const std::string& bytes : {std::string{}, whole.substr(0, whole.size() - 9), garbled, film}) {
        const test::TempFolder folder;
        folder.Write("bad.ogg", bytes);
        Assets assets{folder.Path()};
        EXPECT_THAT(test::AssetErrorOf([&] { assets.Get<AudioClip>("bad.ogg"); }),
                    testing::HasSubstr("bad.ogg: "));
    }
}

/// The device writes into a small pipe, so it plays exactly as fast as the test listens.
class AudioOutputTest : public AudioTest {
protected:
    // The driver opens the pipe by its path under /proc and does not pace itself, so a full pipe
    // is what holds it back. At 4096 bytes the pipe holds 2048 samples, about 23 milliseconds.
    AudioOutputTest() {
        EXPECT_EQ(pipe(ends), 0);
        fcntl(ends[0], F_SETPIPE_SZ, 4096);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        setenv("SDL_DISKAUDIOFILE", fmt::format("/proc/self/fd/{}", ends[1]).c_str(), 1);
        world.Use<AudioOutput>();
        unsetenv("SDL_AUDIODRIVER");
        // The device has its own handle by now. Without this one, a read ends when the device
        // closes instead of waiting for ever.
        close(ends[1]);
    }

    ~AudioOutputTest() override { close(ends[0]); }

    /// Runs a frame, lets what was already mixed go by, and records.
    std::vector<std::int16_t> Listen(float seconds) {
        Step();
        // Thrown away: sound mixed before the step would still carry the old volume or state.
        Record(0.25f);
        return Record(seconds);
    }

    // The mean distance of the samples from zero over two seconds; exact silence gives 0.
    double Loudness() {
        double sum = 0;
        for (const int sample : Listen(2)) sum += std::abs(sample);
        return sum / (2 * kSamplesPerSecond);
    }

private:
    std::vector<std::int16_t> Record(float seconds) {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kSamplesPerSecond));
        char* next = reinterpret_cast<char*>(samples.data());
        const char* end = next + 2 * samples.size();
        // A read returns only what the pipe holds, so it is repeated until the buffer is full. An
        // error or a closed pipe ends the loop early and fails the check below.
        for (ssize_t got = 1; next < end && got > 0; next += got) got = read(ends[0], next, end - next);
        EXPECT_TRUE(next == end);
        return samples;
    }

    int ends[2] = {};
};

TEST_F(AudioOutputTest, FollowsVolumePauseStopAndDestruction) {
    for (const char* name : {kEffect, kMusic}) {
        SCOPED_TRACE(name);
        Play(name, true);
        const double full = Loudness();
        EXPECT_GT(full, 100);
        source.volume = 0.1f;
        EXPECT_THAT(Loudness(), testing::AllOf(testing::Gt(0), testing::Lt(full / 3)));
        source.volume = 1;
        world.SetCovered(true);
        EXPECT_EQ(Loudness(), 0);
        world.SetCovered(false);
        EXPECT_GT(Loudness(), 100);
        source.Stop();
        EXPECT_EQ(Loudness(), 0);
    }
    Play(kEffect, false);
    EXPECT_GT(Loudness(), 0);
    // Played on the same source while the effect may still be sounding, so the music has to
    // replace it.
    Play(kMusic, true);
    EXPECT_GT(Loudness(), 100);
    source.Object().Destroy();
    Step();
    EXPECT_EQ(Loudness(), 0);
}

TEST_F(AudioOutputTest, MusicLoopsInStereoWithNoSampleAddedOrLost) {
    Play(kMusic, true);
    const std::vector<std::int16_t> heard = Listen(source.clip->length + 1);
    // Rounds to whole stereo frames before doubling, so the period is even and left is compared
    // with left.
    const auto period = 2 * std::lround(static_cast<double>(source.clip->length) * kSamplesPerSecond / 2);
    const auto opening = heard.begin() + kSamplesPerSecond / 2;
    // The first half second must return exactly one period later; a single sample too many or too
    // few at the seam would shift it.
    EXPECT_TRUE(std::equal(heard.begin(), opening, heard.begin() + period));

    int stereoFrames = 0;
    for (auto frame = heard.begin(); frame < opening; frame += 2) stereoFrames += frame[0] != frame[1];
    EXPECT_GT(stereoFrames, 1000);
}

}  // namespace
}  // namespace engine
