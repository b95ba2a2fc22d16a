/*
 * Starts the day level as on a first launch and follows the player from naming the home sign, or
 * from the intro that comes before it, to full control. Each test sends keys and taps through the
 * driver, then reads the sign of the first base, the stored name and the player's position.
 * ExpectPlayable is the shared finish. Tests that kill the program and start again pass no save
 * the second time, so what they read then has to come from what the first run stored.
 */
#include "engine/render/Camera.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/bases/BaseController.h"
#include "game/level/GameManager.h"
#include "game/level/KeyHint.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace engine;
using game::scenes::kDayLevel;

class FirstRunTest : public PlayTest {
protected:
    std::string Sign() const {
        return The<game::GameManager>().playerBases->front()->baseNameText->GetText();
    }
    std::string StoredName() const { return GetWorld().Service<PreferenceStore>().GetString("PLAYER_NAME"); }

    // False as long as some other camera is the main one, which is how the intro test tells that
    // the level has not taken over yet.
    bool SeenByLevelCamera() const {
        return Camera::Main(GetWorld()) == The<game::GameManager>().mainCamera.Get();
    }

    // Really walks the player, so take any starting position before calling it. More than 0.5 in
    // 0.3 seconds means a speed above roughly 1.7 per second, which small drifting does not reach.
    bool KeysMoveThePlayer() {
        const Vec3 before = Player().Position();
        HoldKey(Key::W, 0.3f);
        return glm::length(Flattened(Player().Position() - before)) > 0.5f;
    }

    void ExpectPlayable() {
        for (const char* control : {"Stick", "Jump", "BatToggle", "OpenShop", "BackToBase", "Pause"}) {
            EXPECT_TRUE(Driver().CanTouch(control));
        }
        EXPECT_TRUE(SeenByLevelCamera());
        EXPECT_TRUE(KeysMoveThePlayer());
    }
};

TEST_F(FirstRunTest, ANameIsTypedOntoTheSignAndAskedForOnce) {
    StartIn(kDayLevel, {});
    EXPECT_FALSE(KeysMoveThePlayer()) << "keys belong to the field";
    Driver().Type("Chriss");
    Driver().TapKey(Key::Backspace);
    // Until it is confirmed the sign shows the bare text. Confirming adds the ending, and a name
    // that ends in s takes only the apostrophe: Chris' Home, but Ada's Home.
    EXPECT_EQ(Sign(), "Chris");
    Driver().TapKey(Key::Enter);
    EXPECT_EQ(Sign(), "Chris' Home");
    ExpectPlayable();

    Kill();
    StartIn(kDayLevel);
    EXPECT_EQ(Sign(), "Chris' Home");
    ExpectPlayable();
}

TEST_F(FirstRunTest, ToBaseLeadsHomeAfterAWalkWhileNaming) {
    StartIn(kDayLevel, {});
    const Vec3 home = Player().Position();
    Driver().Type("Ada");
    Driver().TapKey(Key::Escape);
    ASSERT_TRUE(KeysMoveThePlayer()) << "the field has let go of the keys";
    Driver().TapKey(Key::Enter);
    // Confirming after the walk must not put the player back at the start.
    ASSERT_GT(glm::distance(Player().Position(), home), 1);

    ASSERT_TRUE(WalkTo(home + kForward * 12.0f));
    Tap("BackToBase");
    RunFor(0.5f);
    EXPECT_LT(glm::distance(Player().Position(), home), 0.3f);
}

/// A finger that lands hides the key caps whatever came before; the mouse, which sits beside the keys, does
/// not.
TEST_F(FirstRunTest, ANameTypedOnAKeyboardAndConfirmedWithTheMouseShowsNoKeyCaps) {
    StartIn(kDayLevel, {});
    RunFor(Ui::kSettleSeconds);
    Input& input = GetWorld().Use<Input>();
    // As a keyboard types: each key comes with its letter.
    for (const char letter : std::string_view{"ada"}) {
        // Counts on the letter keys lying in alphabetical order in Key: 'd' is 3 past 'a', so it
        // becomes Key::A + 3. Only lowercase letters work here.
        const auto key = static_cast<Key>(static_cast<int>(Key::A) + (letter - 'a'));
        input.PressKey(key);
        input.TypeText(std::string(1, letter));
        Step();
        input.ReleaseKey(key);
        Step();
    }
    const Vec2 confirm =
        GetWorld().Use<Ui>().ScreenBoxOf(*Driver().FindOnScreen("ConfirmName")).value().Centre();
    // Pressed under the mouse's own pointer id, because a finger would hide the caps by itself and
    // the check would prove nothing.
    input.PressPointer(kMousePointer, confirm);
    input.ReleasePointer(kMousePointer, confirm);
    RunFor(0.2f);
    ASSERT_EQ(Sign(), "ada's Home");
    const auto hints = GetWorld().FindAll<game::KeyHint>();
    // With no hints found the loop below would pass without checking one.
    ASSERT_FALSE(hints.empty());
    for (const game::KeyHint* hint : hints) {
        EXPECT_EQ(hint->Object().Get<CanvasGroup>()->alpha, 0) << hint->Object().Parent()->name;
    }
}

// In the last case 15 x's and one Ж survive, which makes 16 characters. The limit cannot be
// counted in UTF-8 bytes: that result takes 17, while the mixed name above it takes 20 and is kept
// whole.
TEST_F(FirstRunTest, OddNamesArePlainTextCutAtAWholeCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "Player"},
        {"   ", "Player"},
        {"{0} %n \"'; --{", "{0} %n \"'; --{"},
        {"小明😀Жанна", "小明😀Жанна"},
        {std::string(15, 'x') + "ЖЖ" + std::string(5000, 'y'), std::string(15, 'x') + "Ж"}};
    for (const auto& [typed, name] : cases) {
        SCOPED_TRACE(name);
        StartIn(kDayLevel, {});
        Driver().Type(typed);
        Tap("ConfirmName");
        EXPECT_EQ(Sign(), name + "'s Home");

        Kill();
        StartIn(kDayLevel);
        EXPECT_EQ(StoredName(), name);
        EXPECT_EQ(Sign(), name + "'s Home");
        // The name lives in the preference store, so it is deleted there and the store saved, or
        // the next case would start with a player who already has a name.
        GetWorld().Service<PreferenceStore>().Delete("PLAYER_NAME");
        GetWorld().Service<PreferenceStore>().Save();
    }
}

TEST_F(FirstRunTest, TheIntroPlaysOutAloneAndThenAsksForAName) {
    game::GameSaveData save;
    save.isTutotial = true;
    StartIn(kDayLevel, save);
    EXPECT_FALSE(SeenByLevelCamera());
    EXPECT_FALSE(IsOnScreen("NamePanel"));
    EXPECT_FALSE(KeysMoveThePlayer());

    ASSERT_TRUE(RunUntil([&] { return IsOnScreen("NamePanel"); }, 15));
    EXPECT_FALSE(IsOnScreen("SkipIntro"));
    Driver().Type("Ada");
    Driver().TapKey(Key::Escape);
    Driver().TapKey(Key::Enter);
    EXPECT_EQ(Sign(), "Ada's Home") << "Enter confirms without the cursor too";
    ExpectPlayable();
}

TEST_F(FirstRunTest, SkippingTheIntroHandsANamedPlayerTheControls) {
    game::GameSaveData save = ReturningPlayer();
    save.isTutotial = true;
    StartIn(kDayLevel, save);
    EXPECT_FALSE(IsOnScreen("Pause"));
    RunFor(5);
    Tap("SkipIntro");
    // An ad follows the skipped intro and has to be closed before the level's controls can be
    // reached.
    ASSERT_TRUE(RunUntil([&] { return Driver().CanTouch("CloseAd"); }));
    Tap("CloseAd");
    Step(2);
    ExpectPlayable();

    // The first save asked for the intro, yet the second start must be playable at once: an intro
    // that was skipped does not come back.
    Kill();
    StartIn(kDayLevel);
    ExpectPlayable();
}

}  // namespace
}  // namespace test
