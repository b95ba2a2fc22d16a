/*
 * Plays a short film through a VideoPlayer and checks what its Image shows: the right frame at the
 * right time, nothing once playback stops, and an error for a damaged file.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "support/AssetErrors.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

constexpr Vec3 kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// The film is 36x20 at 5 frames a second. Its lower half is blue; its upper is red, green, then white.
class VideoTest : public test::WorldTest {
protected:
    VideoTest() { player.clip = &films.Get<VideoClip>("three_frames.ogv"); }

    testing::AssertionResult Shows(Vec3 color, int y = 0) {
        if (!image.Frame()) return testing::AssertionFailure() << "nothing is shown";
        return test::Near(image.Frame()->At(35, y), color, 0.06f);
    }

    Assets films{test::SourceFolder() + "/tests/engine/video"};
    Image& image = NewObject().Add<Image>();
    // Declared after `image`, which its initialiser uses.
    VideoPlayer& player = image.Object().Add<VideoPlayer>();
};

TEST_F(VideoTest, ShowsEachFrameInItsTimeAndLoops) {
    // Stops game time, so the film must advance by real time.
    world.SetTimeScale(0);
    player.Play();
    // Lands in the middle of the first 0.2 second frame. The later steps of 0.2 then land
    // mid-frame too: 0.3 green, 0.5 white, 0.7 red again.
    RunFor(0.1f);
    ASSERT_TRUE(Shows(kRed));
    EXPECT_TRUE(Shows(kBlue, 19));
    EXPECT_EQ(image.Frame()->width, 36);
    EXPECT_EQ(image.Frame()->height, 20);

    for (const Vec3 color : {kGreen, kOne, kRed, kGreen}) {
        const auto version = image.FrameVersion();
        RunFor(0.2f);
        EXPECT_TRUE(Shows(color));
        // One step up per film frame, however many world steps show it.
        EXPECT_EQ(image.FrameVersion(), version + 1);
    }
    // Playing again while already playing starts over, and shows the first frame without a step.
    player.Play();
    EXPECT_TRUE(Shows(kRed));
}

TEST_F(VideoTest, LetsGoOfTheImageWhenItEndsOrIsHidden) {
    player.loop = false;
    player.Play();
    // Past the film's 0.6 seconds.
    RunFor(0.7f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(image.Frame(), nullptr);

    player.Play();
    player.Object().SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(image.Frame(), nullptr);
}

TEST_F(VideoTest, ADamagedFileIsAnErrorThatNamesIt) {
    // One file lacks its last five bytes, the other holds sound in place of a film. Get itself
    // must throw for both, before anything plays.
    const std::string whole = films.Read("three_frames.ogv");
    for (const std::string& bytes :
         {whole.substr(0, whole.size() - 5), test::GameAssets().Read("sounds/pop.ogg")}) {
        const test::TempFolder folder;
        folder.Write("bad.ogv", bytes);
        Assets assets{folder.Path()};
        EXPECT_THAT(test::AssetErrorOf([&] { assets.Get<VideoClip>("bad.ogv"); }),
                    testing::HasSubstr("bad.ogv: "));
    }
}

}  // namespace
}  // namespace engine
