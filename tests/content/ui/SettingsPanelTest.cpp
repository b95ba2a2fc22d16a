/*
 * Opens the settings panel over a menu canvas, taps its switches and compares the stored save, the
 * sounds and the audio manager after each tap. Record is the state in memory and Stored the one in
 * storage, so the tests can tell a change from a save.
 */
#include "content/ui/SettingsPanel.h"

#include "content/ui/Widgets.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

namespace content {
namespace {

class SettingsPanelTest : public test::GameTest {
protected:
    void Open() {
        panel.SetActive(true);
        RunFor(0.5f);
    }

    SceneObject& panel = AddSettingsPanel(AddCanvas(world.SceneRoot(), "Menu", order::kMenu));
    test::InputDriver driver{world};
};

TEST_F(SettingsPanelTest, EachSwitchStartsFromTheRecordAndStoresItsChange) {
    Record().GameMusicStatus = 0;
    Open();
    // Memory says 0 here while storage still says 1, so a save made on opening would show.
    EXPECT_EQ(Stored().GameMusicStatus, 1) << "opening must not save";

    driver.Tap("MusicToggle");
    // The record had music off, so this first tap turns it on.
    EXPECT_EQ(sounds.keys, std::vector<std::string>{"BgMusic"});
    driver.Tap("SoundToggle");
    EXPECT_EQ(Stored().GameSFXStatus, 0);
    EXPECT_EQ(game::AudioManager::Instance->sfxVolume, 0);
    driver.Tap("VibrationToggle");
    EXPECT_EQ(Stored().GameVibrationStatus, 0);
    driver.Tap("MusicToggle");
    EXPECT_EQ(Stored().GameMusicStatus, 0);
    EXPECT_FALSE(game::AudioManager::Instance->musicSource);
}

TEST_F(SettingsPanelTest, ClosesAndOpensAgainEvenWhileTimeStandsStill) {
    world.SetTimeScale(0);
    for (int showing = 0; showing < 2; ++showing) {
        Open();
        driver.Tap("CloseSettings");
        RunFor(0.3f);
        EXPECT_FALSE(panel.IsActive());
    }
}

}  // namespace
}  // namespace content
