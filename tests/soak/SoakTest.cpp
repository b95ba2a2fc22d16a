#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <span>

#include "engine/storage/Storage.h"
#include "game/save/SaveFormat.h"
#include "soak/Bot.h"

namespace test {
namespace {

constexpr int kGames = 6;
constexpr double kLeastSeconds = 300;  ///< Of each game.
constexpr double kMostSeconds = 1500;
constexpr std::size_t kSceneCount = 7;

/// GIZMITS_SOAK_GAMES=500 plays that many games, to hunt for faults.
int GameCount() {
    const char* wanted = std::getenv("GIZMITS_SOAK_GAMES");
    return wanted ? std::max(std::atoi(wanted), 1) : kGames;
}

class SoakTest : public Bot, public testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        // Pressing R with nothing in reach is the one thing that a player can be warned of.
        EXPECT_THAT(log.problems, testing::Each(testing::HasSubstr("No gizmit found near player")));
        if (!HasFailure()) return;
        const auto lastLines = std::span{log.lines}.last(std::min<std::size_t>(log.lines.size(), 25));
        fmt::print("Errands: {}\nThe log ends:\n{}\n", diary, fmt::join(lastLines, "\n"));
    }

    bool HasDoneEverything() const {
        return deeds == kAllDeeds && referee.ScenesSeen().size() == kSceneCount;
    }
};

/// Every other game is a veteran's: rich, as fast as can be, and with the intro due.
TEST_P(SoakTest, NothingBreaksInALongGame) {
    if (GetParam() % 2 == 1) {
        game::GameSaveData veteran;
        veteran.playerMoney = 5'000'000;
        veteran.playerspeed = 50;
        veteran.playercapacity = 3;
        veteran.isTutotial = true;
        Store(veteran);
    }
    Begin(static_cast<std::uint64_t>(GetParam()));
    while (!HasFailure() && (referee.SecondsWatched() < kLeastSeconds || !HasDoneEverything())) {
        ASSERT_LT(referee.SecondsWatched(), kMostSeconds)
            << "the bot only managed " << testing::PrintToString(deeds);
        RunNextErrand();
    }
    fmt::print("Played for {:.0f} s\n", referee.SecondsWatched());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, testing::Range(0, GameCount()));

TEST_F(SoakTest, TheSameSeedAndInputGiveTheSameSave) {
    constexpr int kMostErrands = 30;
    const FakeWallClock untouched;
    // The first game runs until it has placed a gizmit, so that the save holds more than a fresh one;
    // the second runs as many errands.
    int errands = 0;
    const auto play = [&](std::uint64_t gameSeed, bool untilPlaced) {
        Quit();
        std::filesystem::remove_all(dataFolder.Path());
        clock.now = untouched.now;
        deeds.clear();
        Begin(gameSeed);
        const auto moreToDo = [&](int done) {
            return untilPlaced ? !deeds.contains("place") && done < kMostErrands : done < errands;
        };
        for (int done = 0; !HasFailure() && moreToDo(done); ++done) {
            RunNextErrand();
            if (untilPlaced) errands = done + 1;
        }
        Quit();
        const auto record =
            engine::Storage{dataFolder.Path()}.Saves().Load(game::SaveManager::SaveKey, game::ReadSaveData);
        return record ? game::WriteSaveData(*record).Dump() : std::string{"no save"};
    };
    const std::string first = play(7, true);
    ASSERT_THAT(first, testing::HasSubstr("\"filled\":true")) << "after " << errands << " errands";
    EXPECT_EQ(play(7, false), first);
}

}  // namespace
}  // namespace test
