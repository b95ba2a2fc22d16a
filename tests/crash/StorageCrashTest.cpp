/*
 * Checks that saved games survive kills, damaged files, full disks and refused permissions. The
 * fixture leaves saves 1 and 2 in a temporary folder with a main file and a spare; the tests then
 * harm the files, the folder or the saving process, and read the outcome through a newly opened
 * Storage. Save and Load work as a pair: a number goes into the preferences, the record and the
 * letter of its padding, and Load expects all three to agree. Shortage of disk space and lowered
 * rights are set up in a child process, so the parent can check the folder without them.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>

#include "crash/Hardship.h"
#include "engine/core/Random.h"
#include "engine/storage/Storage.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace test;

// Cannot be mistaken for a save, since the numbers saved here start at 1.
constexpr int kNoSave = -1;

/// Spans several pages of the file, so that a torn write would show.
std::string Padding(int number, std::size_t size = 9000) {
    // Successive numbers get different letters, 2 giving 'c' and 3 giving 'd', so a mixture of two
    // neighbouring saves cannot match. Numbers 26 apart share a letter.
    return std::string(size, static_cast<char>('a' + number % 26));
}

bool Save(Storage& storage, int number, std::size_t size = 9000) {
    // Set before the save because Load expects the preference to match the record, even after a
    // kill. The two therefore have to reach the file together.
    storage.Preferences().SetInt("number", number);
    return storage.Saves().Save("game", Json{}.Set("number", number).Set("padding", Padding(number, size)));
}

/// The number of the save that is found, after checking that all of it belongs together.
int Load(Storage& storage) {
    const auto read = [&](const JsonReader& record) {
        const int number = record["number"].As<int>();
        EXPECT_TRUE(record["padding"].As<std::string>() == Padding(number));
        EXPECT_EQ(storage.Preferences().GetInt("number"), number);
        return number;
    };
    return storage.Saves().Load("game", read).value_or(kNoSave);
}

class StorageCrashTest : public testing::Test {
protected:
    // The storage closes when the constructor ends, so a test begins with finished files and 2 as
    // the last save.
    StorageCrashTest() {
        Storage storage{folder.Path()};
        Save(storage, 1);
        Save(storage, 2);
    }

    // Runs before the members are destroyed, so a folder that a test made read-only is writable
    // again by the time TempFolder goes.
    ~StorageCrashTest() override { fs::permissions(folder.Path(), fs::perms::owner_all); }

    // Opens the folder anew, so the answer comes from the files and not from what an earlier
    // Storage held in memory.
    int LoadInNewRun() {
        Storage storage{folder.Path()};
        return Load(storage);
    }

    LogCapture log;
    Random random{7};
    const TempFolder folder;
    // Both paths are built from folder, which has to stay declared above them.
    const std::string file = folder.Path() + "/save.db";
    const std::string spare = folder.Path() + "/save-spare.db";
};

TEST_F(StorageCrashTest, AKillAtAnyMomentLeavesTheLastCompletedSaveOrTheNext) {
    // Shared memory outlives the fork and the kill, so the parent can read how far the child got.
    // An ordinary variable would be copied into the child.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& completed = *new (shared) std::atomic<int>{2};
    int killedInsideWrite = 0;

    for (int kills = 0; kills < 200; ++kills) {
        const int before = completed;
        const pid_t saver = Fork([&] {
            // The count rises only after a save has returned. A kill between the two leaves the
            // file one ahead: with completed at 41, save 42 may already be there.
            Storage storage{folder.Path()};
            while (Save(storage, completed + 1)) ++completed;
        });
        // Every other kill waits for the saving to be under way, however slow the machine.
        for (int i = 0; i < 100'000 && kills % 2 == 0 && completed == before; ++i) usleep(100);
        usleep(random.Integer(0, 8000));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        // A save that returned false would end the child's loop, and the child would then not die
        // by the signal.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "a save failed";
        // Has to be looked at before the next run opens the folder, while a journal left by an
        // interrupted write is still there.
        killedInsideWrite += fs::exists(file + "-journal");

        const int found = LoadInNewRun();
        ASSERT_TRUE(found == completed || found == completed + 1) << found << " after " << completed;
        // Takes in a save that was written but not yet counted, so the next child goes on from
        // what the file holds.
        completed = found;
    }
    // Without a single kill in the middle of a write, the loop would have shown nothing about torn
    // writes.
    EXPECT_GT(killedInsideWrite, 0);
    EXPECT_EQ(log.problems, std::vector<std::string>{});
    munmap(shared, sizeof(int));
}

TEST_F(StorageCrashTest, ATruncatedOrGarbledFileIsSetAsideAndNothingIsLost) {
    const std::string whole = ReadFile(file);
    const int size = static_cast<int>(whole.size());
    const auto flipped = [&](int at) {
        std::string bytes = whole;
        // The upper end of a draw is exclusive, so the mask is 1 to 255 and never 0; the byte is
        // sure to change.
        bytes[at] = static_cast<char>(bytes[at] ^ random.Integer(1, 256));
        return bytes;
    };
    std::vector<std::string> damages{"", "not a database at all"};
    for (int i = 0; i < 20; ++i) damages.push_back(whole.substr(0, random.Integer(1, size)));
    // The first 110 bytes are each damaged once, then 70 places drawn from the whole file. With
    // the two fixed texts and 20 cuts that makes 202 cases.
    for (int at = 0; at < 110; ++at) damages.push_back(flipped(at));
    for (int i = 0; i < 70; ++i) damages.push_back(flipped(random.Integer(0, size)));

    int setAside = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(&damaged - damages.data());
        const TempFolder copy;
        const LogCapture said;
        // Only the spare is copied whole, so when the damaged file is of no use, save 2 can come
        // from nowhere else.
        fs::copy(spare, copy.Path());
        const std::string path = copy.Write("save.db", damaged);
        {
            Storage storage{copy.Path()};
            ASSERT_EQ(Load(storage), 2);
            ASSERT_TRUE(Save(storage, 3)) << testing::PrintToString(said.problems);
        }
        // A byte that means nothing may change unnoticed.
        if (said.Has("set aside")) {
            ++setAside;
            EXPECT_TRUE(ReadFile(path + ".damaged-1") == damaged);
        }
        // With the spare gone, save 3 must be read from save.db itself, which shows that the main
        // file was made good.
        fs::remove(copy.Path() + "/save-spare.db");
        Storage next{copy.Path()};
        ASSERT_EQ(Load(next), 3);
    }
    EXPECT_GT(setAside, 60);
}

TEST_F(StorageCrashTest, WithBothCopiesDamagedTheGameStartsAfreshAndSaysSo) {
    // The name ending in 1 is taken, so the new damage has to go to 2 rather than overwrite it.
    // The spare counts separately and begins at 1.
    folder.Write("save.db.damaged-1", "older damage");
    folder.Write("save.db", "first rubbish");
    folder.Write("save-spare.db", "second rubbish");
    EXPECT_EQ(LoadInNewRun(), kNoSave);
    EXPECT_EQ(log.Count("set aside"), 2);
    EXPECT_EQ(ReadFile(file + ".damaged-1"), "older damage");
    EXPECT_EQ(ReadFile(file + ".damaged-2"), "first rubbish");
    EXPECT_EQ(ReadFile(spare + ".damaged-1"), "second rubbish");
}

TEST_F(StorageCrashTest, DamageDuringARunDoesNotStopTheSaving) {
    {
        Storage storage{folder.Path()};
        folder.Write("save.db", "rubbish");
        EXPECT_TRUE(Save(storage, 3));
    }
    EXPECT_EQ(LoadInNewRun(), 3);
    EXPECT_EQ(ReadFile(file + ".damaged-1"), "rubbish");
}

TEST_F(StorageCrashTest, AFullDiskFailsTheWriteAndKeepsTheOldSave) {
    // The limits stop the write at different depths, and even the largest is below the 100,000
    // letters of padding, so no save can fit.
    for (const rlim_t room : {0, 600, 5000, 20'000, 60'000}) {
        ExpectInChild([&] {
            const FullDisk disk{room};
            Storage storage{folder.Path()};
            EXPECT_FALSE(Save(storage, 3, 100'000));
            EXPECT_TRUE(log.Has("Could not save"));
        });
        EXPECT_EQ(LoadInNewRun(), 2) << room;
    }
    EXPECT_TRUE(log.problems.empty());
}

TEST_F(StorageCrashTest, AFailedWriteIsMadeUpForOnceThereIsRoom) {
    ExpectInChild([&] {
        Storage storage{folder.Path()};
        // Declared after the storage and so destroyed before it: there is room again when the
        // storage closes, and save 3 is written then although Save had returned false.
        const FullDisk disk;
        EXPECT_FALSE(Save(storage, 3));
    });
    EXPECT_EQ(LoadInNewRun(), 3);
}

TEST_F(StorageCrashTest, AReadOnlyFolderIsReadButEveryWriteFails) {
    chmod(file.c_str(), 0444);
    chmod(folder.Path().c_str(), 0555);
    ExpectInChild([&] {
        // Root is not bound by permission bits, so this comes before the storage is opened.
        ObeyFilePermissions();
        Storage storage{folder.Path()};
        EXPECT_EQ(Load(storage), 2);
        EXPECT_FALSE(Save(storage, 3));
        EXPECT_FALSE(storage.Preferences().Save());
        EXPECT_TRUE(log.Has("Could not save"));

        Storage unmade{folder.Path() + "/below"};
        EXPECT_FALSE(Save(unmade, 1));
        EXPECT_TRUE(log.Has("cannot be used"));
    });
    EXPECT_EQ(LoadInNewRun(), 2);
}

TEST_F(StorageCrashTest, AFileThatMayNotBeReadIsLeftAlone) {
    const std::string before = ReadFile(file);
    chmod(file.c_str(), 0);
    // The folder stays writable, so the unreadable file could be renamed or replaced; the test
    // shows that it is not. Save 2 is read from the spare instead.
    chmod(folder.Path().c_str(), 0777);
    ExpectInChild([&] {
        ObeyFilePermissions();
        Storage storage{folder.Path()};
        EXPECT_EQ(Load(storage), 2);
        EXPECT_FALSE(Save(storage, 3));
    });
    chmod(file.c_str(), 0644);
    EXPECT_TRUE(ReadFile(file) == before);
}

}  // namespace
}  // namespace engine
