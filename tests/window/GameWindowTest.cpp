#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/storage/Storage.h"
#include "engine/ui/Ui.h"
#include "game/save/SaveFormat.h"
#include "play/PlayTest.h"
#include "window/Desktop.h"

namespace test {
namespace {

using namespace game::scenes;

constexpr int kWidth = 640;
constexpr int kHeight = 360;

/// Plays the real executable blind. Its log tells what has happened, and a game without a window, run
/// beforehand, where the buttons are. Nothing counts on the machine's speed: input is repeated until it
/// works.
class GameWindowTest : public PlayTest {
protected:
    /// The xdotool commands that click a button of the game without a window.
    std::string ClickOn(std::string_view name) {
        engine::World& world = GetWorld();
        world.Use<engine::Input>().SetScreenSize({kWidth, kHeight});
        EXPECT_TRUE(RunUntil([&] { return Driver().CanTouch(name); })) << name;
        RunFor(2);  // It may still be sliding in.
        const engine::Vec2 centre = world.Use<engine::Ui>().ScreenBoxOf(Named(name)).value().Centre();
        return fmt::format("mousemove {:.0f} {:.0f} click 1 ", centre.x, kHeight - centre.y);
    }

    /// Sends `commands` up to `times` times, until the log gains `answer`. After each it gives the game a
    /// moment to say anything at all, so that a slow one is not flooded.
    bool Repeat(Process& game, const std::string& commands, std::string_view answer, int times = 600) const {
        using namespace std::chrono_literals;
        for (; times > 0; --times) {
            const std::size_t said = game.Output().size();
            desktop.Send(commands);
            for (int waits = 0; waits < 30 && game.Output().size() == said; ++waits) {
                std::this_thread::sleep_for(10ms);
            }
            if (game.HasSaid(answer)) return true;
        }
        return false;
    }

    const Desktop desktop{kWidth, kHeight};
};

TEST_F(GameWindowTest, ANewPlayerGetsFromTheSplashIntoTownAndTheGizmitTheyPlaceIsSaved) {
    StartIn(kMainMenu);
    RunFor(2);
    Tap("Claim");
    Tap("CloseReward");
    Tap("Play");
    const std::string dayMode = ClickOn("DayMode");
    StartIn(kDayLevel);
    const std::string backToBase = ClickOn("BackToBase");
    Quit();

    const TempFolder folder;
    Process game = desktop.Start(
        {GIZMITS_PROGRAM, "--data-dir", folder.Path(), fmt::format("--size={}x{}", kWidth, kHeight)});
    const auto repeat = [&](auto&&... arguments) { return Repeat(game, arguments...); };
    ASSERT_TRUE(game.WaitFor("Data folder")) << game.Output();
    ASSERT_TRUE(repeat("key Return", "Day 1 claimed")) << game.Output();
    // The result has only just shown, and takes no key in its first moment.
    ASSERT_TRUE(repeat("key Escape", "Last claim was 24 hours ago")) << game.Output();
    ASSERT_TRUE(repeat("key Return " + dayMode, "Loading Completed!")) << game.Output();
    // Starting the level shows an interstitial when one has loaded; its close button answers Escape.
    ASSERT_TRUE(repeat("key Return", "Inters Mediation Show Call")) << game.Output();
    if (game.HasSaid("Inters Mediation Will Display")) {
        ASSERT_TRUE(repeat("key Escape", "Interstitial dismissed")) << game.Output();
    }
    ASSERT_TRUE(repeat("key Return", "showing name panel")) << game.Output();
    ASSERT_TRUE(repeat("key Return", "currencharcter index")) << game.Output();

    // A tap of a key is one frame's walk, so the number of steps to the lane straight ahead depends on the
    // machine. E picks up, and R tells in the log whether the hands are full. A rival may empty them again.
    bool placed = false;
    for (int tries = 0; tries < 16 && !placed; ++tries) {
        desktop.Send(backToBase);
        if (!repeat("key w e r", "No empty slot to place", 30 << tries % 4)) continue;
        desktop.Send(backToBase);
        placed = repeat("key a r", "Placed carried gizmits", 60);
    }
    ASSERT_TRUE(placed) << game.Output();

    game.Signal(SIGTERM);
    ASSERT_EQ(game.ExitStatus(), 0) << game.Output();
    const auto save =
        engine::Storage{folder.Path()}.Saves().Load(game::SaveManager::SaveKey, game::ReadSaveData);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->playerName, "Player's Home");
    EXPECT_GE(save->playerMoney, 500);
    const auto isTaken = [](const game::SavedSlotData& slot) {
        return slot.filled && !slot.gizmitName.empty();
    };
    EXPECT_EQ(std::ranges::count_if(save->playerBases.at(0).slots, isTaken), 1);
}

}  // namespace
}  // namespace test
