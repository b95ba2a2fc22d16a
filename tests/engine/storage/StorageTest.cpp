/*
 * Checks that records and preferences written through Storage last on disk, when they reach it,
 * and what becomes of records that cannot be read. Storage runs in one folder, and OnDisk copies
 * that to a second and opens the copy, so a test sees what is written while the first Storage is
 * still open. Preferences are written by the end of a frame, unless a SaveTogether holds writes
 * back until the outermost one ends.
 */
#include "engine/storage/Storage.h"

#include <filesystem>

#include "engine/platform/PlatformError.h"
#include "engine/storage/SaveTogether.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class StorageTest : public test::WorldTest {
protected:
    static std::optional<int> LoadMoney(Storage& storage) {
        // A record counts as good only if it is a number from 0 to 1000; when Within rejects it,
        // Load falls back to an older one.
        return storage.Saves().Load("game", [](const JsonReader& record) { return record.Within(0, 1000); });
    }

    /// What a run that started now would find.
    Storage OnDisk() const {
        using enum std::filesystem::copy_options;
        // The copy is needed because a second Storage on the same folder is refused; overwriting
        // lets a test call this more than once.
        std::filesystem::copy(folder.Path(), snapshot.Path(), recursive | overwrite_existing);
        return Storage{snapshot.Path()};
    }

    const test::TempFolder folder;
    const test::TempFolder snapshot;
};

TEST_F(StorageTest, RecordsAndPreferencesOutlastTheRun) {
    const std::string path = folder.Path() + "/not yet/there";
    const std::string awkward = "x'); DROP TABLE entries;--";
    {
        Storage storage{path};
        EXPECT_FALSE(storage.Saves().Has("game"));
        EXPECT_EQ(LoadMoney(storage), std::nullopt);
        EXPECT_TRUE(storage.Saves().Save("game", 5));
        storage.Preferences().SetString(awkward, "12");
        storage.Preferences().SetInt("game", -3);
        storage.Preferences().SetInt("gone", 1);
        EXPECT_TRUE(storage.Preferences().Save());
        // Deleted after the last Save, so the removal must reach the disk without another call.
        storage.Preferences().Delete("gone");
    }
    Storage storage{path};
    EXPECT_TRUE(storage.Saves().Has("game"));
    EXPECT_EQ(LoadMoney(storage), 5);
    EXPECT_EQ(storage.Preferences().GetString(awkward), "12");
    EXPECT_EQ(storage.Preferences().GetInt(awkward), 0);
    EXPECT_EQ(storage.Preferences().GetInt("game"), -3);
    EXPECT_FALSE(storage.Preferences().Has("gone"));
    EXPECT_TRUE(log.problems.empty());
}

TEST_F(StorageTest, APreferenceIsOnDiskByTheEndOfItsFrame) {
    Storage storage{folder.Path()};
    storage.ProvideTo(world);
    world.Service<PreferenceStore>().SetInt("day", 4);
    Step();
    EXPECT_EQ(OnDisk().Preferences().GetInt("day"), 4);
}

TEST_F(StorageTest, WhatIsSavedTogetherReachesTheDiskInOneWriteAtTheEnd) {
    Storage storage{folder.Path()};
    storage.ProvideTo(world);
    storage.Saves().Save("game", 1);
    {
        const SaveTogether outer{world};
        EXPECT_TRUE(storage.Saves().Save("game", 2));
        {
            const SaveTogether inner{world};
            storage.Preferences().SetInt("day", 2);
            // True although nothing is on disk yet; the end of the inner scope must not write
            // either.
            EXPECT_TRUE(storage.Preferences().Save());
        }
        Step();
        Storage before = OnDisk();
        EXPECT_EQ(LoadMoney(before), 1);
        EXPECT_FALSE(before.Preferences().Has("day"));
    }
    Storage after = OnDisk();
    EXPECT_EQ(LoadMoney(after), 2);
    EXPECT_EQ(after.Preferences().GetInt("day"), 2);
}

TEST_F(StorageTest, ARejectedRecordIsKeptAsideAndTheLastGoodOneUsed) {
    Storage storage{folder.Path()};
    for (const Json& record : {Json(1), Json(2), Json("first nonsense")})
        storage.Saves().Save("game", record);
    EXPECT_EQ(LoadMoney(storage), 2);
    EXPECT_EQ(log.Count("set aside"), 1);

    // -1 and -2 are numbers but outside 0 to 1000, so three bad saves in a row must still leave 2
    // to fall back on.
    for (const Json& record : {Json(-1), Json(-2), Json("more nonsense")})
        storage.Saves().Save("game", record);
    EXPECT_EQ(LoadMoney(storage), 2);

    storage.Saves().Save("game", 3);
    const std::string file = test::ReadFile(folder.Path() + "/save-spare.db");
    EXPECT_NE(file.find("damaged-1/game\"first nonsense"), std::string::npos);
    EXPECT_NE(file.find("damaged-2/game\"more nonsense"), std::string::npos);
}

TEST_F(StorageTest, ASecondGameIsRefusedUntilTheFirstEnds) {
    {
        const Storage first{folder.Path()};
        // The added /. spells the same folder another way, so comparing the path text alone would
        // miss it.
        EXPECT_THROW(Storage{folder.Path() + "/."}, PlatformError);
    }
    EXPECT_NO_THROW(Storage{folder.Path()});
}

}  // namespace
}  // namespace engine
