/*
 * Checks the first start of the game: the title built from a name, the name panel, and the intro
 * that comes before it. The fixture starts without a stored name and with all controls hidden, so
 * whatever becomes active was switched on by the game. Control passes to the player only once a
 * name is known, either typed in or taken from the record.
 */
#include "engine/tween/CutscenePlayer.h"
#include "engine/ui/InputField.h"
#include "game/bases/BaseController.h"
#include "game/level/TutotialManager.h"
#include "game/player/PlayerActionMaster.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace engine;

TEST(HomeTitleTest, IsBuiltOnceFromAnyName) {
    // Blanks are trimmed, wide and no-break spaces included, and an empty rest becomes "Player". A
    // final s or S takes only the apostrophe. A finished title stays as it is, and format signs
    // are plain text.
    const std::pair<const char*, const char*> cases[] = {
        {"Alex", "Alex's Home"},        {" \tJAMES ", "JAMES' Home"},
        {"", "Player's Home"},          {" \u3000\u00A0", "Player's Home"},
        {"Alex's home", "Alex's home"}, {"Chris' Home", "Chris' Home"},
        {"ゆき à", "ゆき à's Home"},    {"{0} %s \"", "{0} %s \"'s Home"}};
    for (const auto& [name, title] : cases) EXPECT_EQ(PlayerNameSetup::BuildHomeTitle(name), title);
}

class FirstRunTest : public test::GameTest {
protected:
    FirstRunTest() {
        // With a stored name, the panel would not open.
        storage.Preferences().Delete("PLAYER_NAME");
        naming.namePanel = Hidden();
        naming.nameInput = naming.namePanel->Add<InputField>();
        naming.playerBase = NewObject("Home").Add<BaseController>();
        naming.playerBase->baseNameText = NewLabel();
        manager.skipButton = Hidden();
        manager.backhomeBUtton = Hidden();
        player.PlayerControlers = Hidden();
    }

    SceneObject& Hidden() {
        SceneObject& object = NewObject();
        object.SetActive(false);
        return object;
    }

    TutotialManager& AddIntro() {
        auto& intro = NewObject("Intro").Add<TutotialManager>();
        intro.Object().AddChild("Stage").SetActive(false);
        intro.virtualCamera = manager.mainCamera;
        intro.cutscene = intro.Object().Add<CutscenePlayer>();
        // Five seconds of nothing keep the cutscene playing while the tests step and skip.
        intro.cutscene->timeline.AppendInterval(5);
        return intro;
    }

    bool IsInControl() const {
        // All three must hold, so a start that was only half carried out does not pass.
        return manager.playerActionMaster && player.PlayerControlers->IsActive() &&
               manager.backhomeBUtton->IsActive();
    }

    std::string Sign() const { return Shown(naming.playerBase->baseNameText); }

    GameManager& manager = AddGameManager();
    PlayerNameSetup& naming = NewObject("Naming").Add<PlayerNameSetup>();
    PlayerActionMaster& player = NewObject("Player").Add<PlayerActionMaster>();
};

TEST_F(FirstRunTest, TheNameIsAskedForShownAsTypedAndStoredBeforeThePlayerMoves) {
    Step();
    EXPECT_TRUE(naming.namePanel->IsActive());
    EXPECT_FALSE(manager.playerActionMaster);
    EXPECT_EQ(Sign(), "Player's Home");

    // The spaces show while typing and go on confirming. The preference keeps the bare name, the
    // record the whole title, with a bare apostrophe after the s.
    naming.nameInput->SetText(" {}\"Ωs ");
    naming.OnChangeName();
    EXPECT_EQ(Sign(), " {}\"Ωs ");
    naming.OnConfirmName();
    EXPECT_EQ(storage.Preferences().GetString("PLAYER_NAME"), "{}\"Ωs");
    EXPECT_EQ(Stored().playerName, "{}\"Ωs' Home");
    EXPECT_EQ(Sign(), "{}\"Ωs' Home");
    EXPECT_FALSE(naming.namePanel->IsActive());
    EXPECT_TRUE(IsInControl());
}

TEST_F(FirstRunTest, ARecordWithANameFillsThePreferenceAndIsNotAsked) {
    Record().playerName = "Anna's Home";
    Step();
    // The title is copied into the preference as it stands, not cut back to "Anna".
    EXPECT_EQ(storage.Preferences().GetString("PLAYER_NAME"), "Anna's Home");
    EXPECT_FALSE(naming.namePanel->IsActive());
    EXPECT_TRUE(manager.playerActionMaster);
    EXPECT_TRUE(sounds.Has("GameMusic"));
}

TEST_F(FirstRunTest, AFreshRecordSkipsTheIntro) {
    // `isTutotial` is not set here, and that makes the intro switch itself off.
    const TutotialManager& intro = AddIntro();
    Step();
    EXPECT_FALSE(intro.Object().IsActive());
    EXPECT_TRUE(IsInControl());
}

TEST_F(FirstRunTest, TheIntroPlaysOnceAndEndsInTheNamePanel) {
    TutotialManager& intro = AddIntro();
    Record().isTutotial = true;
    // The flag is stored as true first, so finding it false after the step proves that the intro
    // saved the change as it began, not at its end.
    SaveManager::Instance->SaveGame();
    Step();
    EXPECT_TRUE(intro.cutscene->IsPlaying() && intro.Object().Child(0)->IsActive());
    EXPECT_FALSE(Stored().isTutotial);
    EXPECT_EQ(AudioManager::Instance->musicVolume, 0.3f);

    // Hidden beforehand, so that the check below shows that skipping opened the panel.
    naming.namePanel->SetActive(false);
    intro.ActiveSkipBUtton();
    intro.SkipBUttonClicked();
    EXPECT_TRUE(naming.namePanel->IsActive());
    EXPECT_FALSE(manager.skipButton->IsActive());
    EXPECT_EQ(intro.virtualCamera->priority, 11);
    EXPECT_EQ(AudioManager::Instance->musicVolume, 1);
}

}  // namespace
}  // namespace game
