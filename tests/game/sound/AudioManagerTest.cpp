/*
 * Checks how effects, voices and music start, replace one another and end, and how the sound table
 * is loaded. The manager tests play a key and compare the sources that are active in the world.
 * Missing keys are mixed in to show that they change nothing.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "support/GameTest.h"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public test::GameTest {
protected:
    /// Each source that is out of the pool, as "file volume".
    std::vector<std::string> Sources() const {
        std::vector<std::string> sources;
        for (const AudioSource* source : world.FindAll<AudioSource>()) {
            sources.push_back(fmt::format("{} {}", std::filesystem::path{source->clip->path}.stem().string(),
                                          source->volume));
        }
        return sources;
    }

    AudioManager& audio = *AudioManager::Instance;
};

TEST_F(AudioManagerTest, EffectsOverlapAndGoBackToThePool) {
    audio.PlaySFX("Pop");
    audio.PlaySFX("Pop");
    // Keys are case-sensitive, so three calls leave two sources.
    audio.PlaySFX("pop");
    EXPECT_THAT(Sources(), ElementsAre("pop 0.5", "pop 0.5"));
    RunFor(2);
    audio.SetSFXEnabled(false);
    audio.PlaySFX("Pop");
    EXPECT_THAT(Sources(), IsEmpty());
}

TEST_F(AudioManagerTest, AVoiceCutsOffTheLastAndKeepsItsOwnTime) {
    audio.PlaySFXGizmit("Zestling");
    // Stops 0.1 seconds before the first voice would end. Half a second later its old timer must
    // not have ended the second voice, and the unknown name must not have cut it off.
    RunFor(audio.activeGizmitSFX->clip->length - 0.1f);
    audio.SetSFXVolume(0);
    audio.PlaySFXGizmit("Mossbun");
    audio.PlaySFXGizmit("Nobody");
    RunFor(0.5f);
    EXPECT_THAT(Sources(), ElementsAre("mossbun 0"));
    RunFor(2);
    EXPECT_THAT(Sources(), IsEmpty());
}

TEST_F(AudioManagerTest, OneMusicPlaysAcrossScenesWhileItsSwitchIsOn) {
    audio.PlayMusic("BgMusic", true);
    audio.PlayMusic("GameMusic", true);
    audio.PlayMusic("Silence", true);
    // The second manager has to give way to the first, whose music plays on.
    world.RegisterScene("Next", [](SceneObject& root) { root.AddChild("Second").Add<AudioManager>(); });
    world.LoadScene("Next");
    Step();
    EXPECT_EQ(world.FindAll<AudioManager>(), std::vector{&audio});
    EXPECT_THAT(Sources(), ElementsAre("game_music 1"));

    audio.ToggleMusic(false);
    // A request made while music is off stays silent but is remembered, so switching on starts
    // this track.
    audio.PlayMusic("BgMusic", true);
    EXPECT_THAT(Sources(), IsEmpty());
    EXPECT_EQ(Stored().GameMusicStatus, 0);
    audio.ToggleMusic(true);
    EXPECT_THAT(Sources(), ElementsAre("bg_music 1"));
}

TEST(SoundLibraryTest, TheFirstEntryOfAKeyWins) {
    // Clips are compared by address, so empty ones will do.
    const AudioClip first, second;
    SoundLibrary library;
    library.sounds = {{"Pop", &first}, {"Pop", &second}};
    EXPECT_EQ(library.GetClip("Pop"), &first);
}

TEST(SoundLibraryTest, AMissingClipIsRefusedByFileAndEntry) {
    const test::TempFolder folder;
    // The clip is never written to the folder, so loading must fail and name the table and the
    // entry.
    folder.Write("table.json", R"({"sounds": [{"key": "Pop", "clip": "gone.ogg"}]})");
    Assets assets{folder.Path()};
    EXPECT_THAT([&] { SoundLibrary::Load(assets, "table.json"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("table.json: sounds[0].clip")));
}

}  // namespace
}  // namespace game
