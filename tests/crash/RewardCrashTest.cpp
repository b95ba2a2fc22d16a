/*
 * Kills the game at many points while a reward is being taken and checks that storage then holds
 * either the state before or the state after, not a mixture. The parent plays up to the reward,
 * and forked children take it from there. A first child runs to its end and records its moments in
 * shared memory; Victims picks some of them, and a new child is killed at each. Before each kill
 * run the folder is put back to match the memory that the child inherits.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mman.h>

#include <filesystem>

#include "crash/Hardship.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "game/ads/InterstitialAdsScheduler.h"
#include "game/ads/OfferGuard.h"
#include "game/daily/DailyRewards.h"
#include "game/save/SaveFormat.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace fs = std::filesystem;

/// What a reward flow pays, and the record of what paid it.
struct Paid {
    std::int64_t money = 0;
    int day = 0;            ///< Of the last daily claim.
    int videos = 0;         ///< Counted towards unlocks, of every kind.
    std::size_t owned = 0;  ///< Items unlocked, of every kind.

    // Compares all four fields, so money paid without its record, or the reverse, equals neither
    // the state before nor the one after.
    bool operator==(const Paid&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Paid& paid) {
    return out << "{money " << paid.money << ", day " << paid.day << ", videos " << paid.videos << ", owned "
               << paid.owned << "}";
}

enum class Moment : std::uint8_t { Line, Write, Frame };

// Indexed by the value of Moment, so the order must be the same as in the enum.
constexpr const char* kMomentNames[] = {"a logged line", "a store file opened", "a frame's end"};

/// Shared between the game and the runs forked from it.
struct Report {
    // The array has a fixed size because the report lies in shared memory; a vector would keep its
    // items in the private heap of the child.
    static constexpr int kMostMoments = 100'000;

    // Goes on counting past the end of `kinds`, so that the test can see when the limit was
    // exceeded.
    int moments = 0;
    Paid inMemory;  ///< At the kill, or at the end of a run that was not killed.
    Moment kinds[kMostMoments];
};

class RewardCrashTest;

using Play = std::function<void(RewardCrashTest&)>;

/// One way to be paid for a video or a day: how to get there, and how to take it.
struct RewardFlow {
    // The parent runs `reach` once; each child runs `take` from the point it led to.
    const char* name;
    Play reach;
    Play take;
};

/// Counts the moments at which a kill may come, and ends the process at the chosen one.
class Killer {
public:
    Killer(Report& report, int victim, std::function<Paid()> look)
        : report(report), victim(victim), look(std::move(look)) {
        // The SQLite callback carries no pointer of ours, so it finds its killer through this
        // static.
        active = this;
        // SQLite calls an auto extension for each new database connection, which is how the
        // opening of a store is noticed. The cast gives the plain signature that the registration
        // asks for.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&OnOpen));
    }

    void Reach(Moment kind) {
        // Moments count from zero: victim 5 dies at the sixth call, and a victim of -1 is not met
        // at all.
        const int moment = count++;
        if (moment < Report::kMostMoments) report.kinds[moment] = kind;
        report.moments = count;
        if (moment != victim) return;
        // Has to come before the signal, as SIGKILL lets nothing more run. The shared memory
        // outlives the process and still holds the values.
        report.inMemory = look();
        raise(SIGKILL);
    }

    Paid Look() const { return look(); }

private:
    static int OnOpen(sqlite3*, const char**, const sqlite3_api_routines*) {
        active->Reach(Moment::Write);
        // Any other result would make the opening of the database fail.
        return SQLITE_OK;
    }

    static inline Killer* active = nullptr;

    Report& report;
    const int victim;
    const std::function<Paid()> look;
    int count = 0;
    // Declared last because a line may be logged as soon as it exists, and Reach then needs the
    // members above it.
    log::Redirect lines{[this](log::Level, std::string_view) { Reach(Moment::Line); }};
};

// Reports the end of a frame to the killer. The killer is a local of the forked run and must live
// as long as frames are presented.
class FrameEnds final : public System {
public:
    explicit FrameEnds(Killer& killer) : killer(killer) {}

private:
    void OnPresent() override { killer.Reach(Moment::Frame); }

    Killer& killer;
};

// The helpers are public because the flows are free functions that play through a reference to the
// fixture.
class RewardCrashTest : public PlayTest, public testing::WithParamInterface<RewardFlow> {
public:
    using PlayTest::RunFor;
    using PlayTest::Tap;

    /// Without the rivals, whose blows would move the player.
    void Open(const char* scene, const std::vector<const char*>& buttons) {
        StartIn(scene);
        for (NavAgent* agent : GetWorld().FindAll<NavAgent>()) agent->Object().SetActive(false);
        RunFor(2);  // The first video loads.
        for (const char* button : buttons) Tap(button);
    }

    // Makes the second daily reward due: day 1 is stored as claimed 25 hours ago by the test's
    // clock. The storage is closed before the game starts on the same folder.
    void DueDayTwo() {
        Store(ReturningPlayer());
        {
            Storage storage{dataFolder.Path()};
            storage.Preferences().SetInt(DailyRewards::kLastRewardKey, 1);
            storage.Preferences().SetString(DailyRewards::kLastRewardTimeKey,
                                            clock.now.Plus(-25 * DateTime::kHour).ToText());
            ASSERT_TRUE(storage.Preferences().Save());
        }
        Open(scenes::kMainMenu, {});
    }

    void WatchVideo() {
        // The ad can be closed with its reward only after this text; the second that follows gives
        // the game time to pay.
        ASSERT_TRUE(RunUntil([&] { return ScreenShows("Reward earned"); }));
        Tap("CloseAd");
        RunFor(1);
    }

    void ReachCoinOffer() {
        Open(scenes::kDayLevel, {});
        auto& scheduler = The<InterstitialAdsScheduler>();
        scheduler.firstDelay = 0.1f;
        // Another offer may come up first. Each try declines it, waits out the calm time and
        // switches the scheduler off and on, then allows half a second, more than the first delay
        // of 0.1. After 20 tries the check below fails.
        for (int tries = 0; tries < 20 && !IsOnScreen("CoinOffer"); ++tries) {
            Driver().TapKey(Key::Escape);
            RunFor(The<OfferGuard>().calmSeconds);  // After the offer just declined.
            scheduler.SetEnabled(false);
            scheduler.SetEnabled(true);
            RunFor(0.5f);
        }
        ASSERT_TRUE(IsOnScreen("CoinOffer"));
    }

    void ReachStand() {
        Open(scenes::kDayLevel, {});
        // Stops short of the stand, so that entering it, and with it the video, falls into the
        // child's run.
        ASSERT_TRUE(WalkTo(StandFront() + Vec3{3, 0, 6}));
    }

    void EnterStand() {
        ASSERT_TRUE(WalkTo(StandFront(), 0.6f));
        WatchVideo();
    }

protected:
    Vec3 StandFront() const { return Named("CharacterStand_2").Position() + kForward * 2.0f; }

    // Used for both memory and storage, so that the two are added up in the same way and can be
    // compared.
    static Paid Look(const GameSaveData& save, const PreferenceStore& preferences) {
        int videos = 0;
        for (const auto& counted : save.characterRewardProgress) videos += counted.watchedCount;
        for (const auto& counted : save.specialWeaponRewardProgress) videos += counted.watchedCount;
        for (const auto& counted : save.fishingRodRewardProgress) videos += counted.watchedCount;
        return {save.playerMoney, preferences.GetInt(DailyRewards::kLastRewardKey), videos,
                save.unlockedCharacters.size() + save.unlockedSpecialWeapons.size() +
                    save.unlockedFishingRods.size()};
    }

    Paid InMemory() const { return Look(Record(), GetWorld().Service<PreferenceStore>()); }

    /// What the next run would find, read from a copy so that the game keeps its folder.
    Paid Stored() const {
        const TempFolder copy;
        fs::copy(dataFolder.Path(), copy.Path(), fs::copy_options::recursive);
        Storage storage{copy.Path()};
        const auto save = storage.Saves().Load(SaveManager::SaveKey, ReadSaveData);
        // The negative values mark a save that could not be loaded, so that it does not pass for a
        // real one.
        return save ? Look(*save, storage.Preferences()) : Paid{-1, -1, -1, 0};
    }

    // A child starts with the parent's memory of the game, so the folder must be the one of that
    // moment too.
    void Restore(const std::string& from) const {
        for (const auto& file : fs::directory_iterator{dataFolder.Path()}) fs::remove_all(file);
        fs::copy(from, dataFolder.Path(), fs::copy_options::recursive);
    }

    /// Takes the reward in a run of its own, which is killed at moment `victim`, if it has as many.
    void TakeUntil(Report& report, int victim) {
        const pid_t run = Fork([&] {
            // Made inside the child, so the parent's own lines, files and frames are not counted.
            Killer killer{report, victim, [this] { return InMemory(); }};
            GetWorld().AddSystem<FrameEnds>(killer);
            GetParam().take(*this);
            // Reached only by a run that was not killed; otherwise Reach has filled this in.
            report.inMemory = killer.Look();
        });
        int status = -1;
        waitpid(run, &status, 0);
        if (victim < 0) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reward could not be taken";
        } else {
            // A run that ends by itself before its moment fails here, and so does one stopped by
            // the alarm in Fork.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "moment " << victim;
        }
    }
};

/// Each line and each file opened, where the game is busy, the end of the frame that holds one, and every
/// eighth frame from a seeded start.
std::vector<int> Victims(const Report& report, std::uint64_t seed) {
    std::vector<int> victims;
    int frame = static_cast<int>(Random{seed}.Integer(0, 8));
    bool afterAction = false;
    for (int moment = 0; moment < report.moments; ++moment) {
        const bool isFrame = report.kinds[moment] == Moment::Frame;
        // The counter moves only on quiet frames, as the earlier conditions cut the expression
        // short. With a start of 0, the moments frame, line, frame, frame give victims 0, 1 and 2:
        // the first by its turn, the line itself, and the frame that ends after it. The last is
        // quiet and not yet due.
        if (!isFrame || afterAction || frame++ % 8 == 0) victims.push_back(moment);
        afterAction = !isFrame;
    }
    return victims;
}

TEST_P(RewardCrashTest, AKillAtAnyStepLeavesTheRewardAndWhatPaidItTogether) {
    GetParam().reach(*this);
    // A failed ASSERT leaves only the helper it stands in, so the test has to stop itself.
    if (HasFatalFailure()) return;
    Step();
    const Paid before = Stored();
    const TempFolder beforeFolder;
    fs::copy(dataFolder.Path(), beforeFolder.Path(), fs::copy_options::recursive);

    // Shared and anonymous memory is seen by parent and children alike after a fork, and it starts
    // out as zeros.
    auto* report = static_cast<Report*>(
        mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(report, MAP_FAILED);
    // The run without a victim shows how many moments there are and what the reward pays.
    TakeUntil(*report, -1);
    const Paid after = Stored();
    ASSERT_EQ(after, report->inMemory) << "what was paid is in storage";
    // Without a difference the comparison below would accept anything that left storage alone.
    ASSERT_NE(after, before) << "something was paid";
    ASSERT_LE(report->moments, Report::kMostMoments);

    const std::vector<int> victims = Victims(*report, seed);
    // Copied, because each later run writes over the shared list.
    const std::vector<Moment> kinds(report->kinds, report->kinds + report->moments);
    for (const int victim : victims) {
        SCOPED_TRACE(testing::Message()
                     << "killed at moment " << victim << " of " << kinds.size() << ", "
                     << kMomentNames[static_cast<int>(kinds[static_cast<std::size_t>(victim)])]);
        Restore(beforeFolder.Path());
        TakeUntil(*report, victim);
        const Paid stored = Stored();
        // Inside a frame either state will do, as long as it is a whole one.
        EXPECT_TRUE(stored == before || stored == after)
            << stored << " is neither " << before << " nor " << after;
        if (kinds[static_cast<std::size_t>(victim)] == Moment::Frame) {
            // Once a frame is over, what the player has seen in memory must also be in storage.
            EXPECT_EQ(stored, report->inMemory) << "at the end of a frame";
        }
        // One failure is enough; the remaining kills would take long and say little more.
        if (HasFailure()) break;
    }
    std::printf("%s: %zu kills over %zu moments\n", GetParam().name, victims.size(), kinds.size());
    munmap(report, sizeof(Report));
}

/// Starts in `scene`, lets the first video load and taps `buttons`.
Play Open(const char* scene, std::vector<const char*> buttons = {}) {
    // Captures by value, since the flow runs long after the arguments are gone.
    return [=](RewardCrashTest& game) { game.Open(scene, buttons); };
}

Play Watch(const char* button) {
    return [=](RewardCrashTest& game) {
        game.Tap(button);
        game.WatchVideo();
    };
}

Play Then(Play first, Play second) {
    return [=](RewardCrashTest& game) {
        first(game);
        second(game);
    };
}

Play ClaimDayTwo(const char* button, bool byVideo) {
    return [=](RewardCrashTest& game) {
        // The doubled claim pays after a video, the plain one at the tap; both then close the same
        // reward window.
        byVideo ? Watch(button)(game) : game.Tap(button);
        game.Tap("CloseReward");
        game.RunFor(0.5f);
    };
}

// Each entry pairs a way to the reward with the step that takes it. ShopRodUnlock watches one
// video on the way, so its kills fall on the second.
INSTANTIATE_TEST_SUITE_P(
    Rewards, RewardCrashTest,
    testing::Values(
        RewardFlow{"Claim", &RewardCrashTest::DueDayTwo, ClaimDayTwo("Claim", false)},
        RewardFlow{"DoubledClaim", &RewardCrashTest::DueDayTwo, ClaimDayTwo("ClaimDouble", true)},
        RewardFlow{"ShopFreeCoins", Open(scenes::kDayLevel, {"OpenShop"}), Watch("FreeCoins")},
        RewardFlow{"SelectionFreeCoins", Open(scenes::kCharacterSelection), Watch("FreeCoins")},
        RewardFlow{"WeaponSelectionFreeCoins", Open(scenes::kWeaponSelection), Watch("FreeCoins")},
        RewardFlow{"OfferCoins", &RewardCrashTest::ReachCoinOffer, Watch("WatchCoinOffer")},
        RewardFlow{"StandUnlock", &RewardCrashTest::ReachStand, &RewardCrashTest::EnterStand},
        RewardFlow{"ShopUnlock", Open(scenes::kDayLevel, {"OpenShop", "CharactersTab", "Card_character_2"}),
                   Watch("UnlockByVideo")},
        RewardFlow{"ShopWeaponUnlock", Open(scenes::kDayLevel, {"OpenShop", "WeaponsTab", "Card_weapon_2"}),
                   Watch("UnlockByVideo")},
        RewardFlow{
            "ShopRodUnlock",
            Then(Open(scenes::kDayLevel, {"OpenShop", "RodsTab", "Card_rod_2"}), Watch("UnlockByVideo")),
            Watch("UnlockByVideo")},
        RewardFlow{"WeaponUnlock", Open(scenes::kWeaponSelection, {"Next"}), Watch("UnlockByVideo")},
        RewardFlow{"SelectionUnlock", Open(scenes::kCharacterSelection, {"Next"}), Watch("UnlockByVideo")}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace test
