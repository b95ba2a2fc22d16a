/*
 * Tests the save record from its first defaults through relaunches, unreadable data and failed
 * writes to the snapshots taken of a level's bases. Relaunch replaces the store while the storage
 * stays, so only what was written survives it. Record is the state in memory and Stored what has
 * been saved; many tests compare the two to show when a write happens. The snapshot tests also
 * need a game manager, whose lists of bases are matched with the saved ones by position.
 */
#include <filesystem>

#include "game/bases/BaseController.h"
#include "game/bases/BaseLockController.h"
#include "game/bases/BaseSlot.h"
#include "game/gizmits/GizmitSpawner.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace engine;

class SaveManagerTest : public test::GameTest {
protected:
    // Looked up afresh on each call, because Relaunch destroys the store and a reference kept
    // across it would dangle.
    static SaveManager& Saves() { return *SaveManager::Instance; }

    /// A new save store over the same storage, as at the next launch.
    void Relaunch() {
        // The step finishes the destruction before a new store is added; a second one beside a
        // living store would only be waiting to be destroyed itself.
        Saves().Object().Destroy();
        Step();
        NewObject().Add<SaveManager>();
        Step();
    }

    // The text must be valid JSON, but it need not be a valid save, which is how damaged records
    // get in.
    void RelaunchWith(std::string_view record) {
        storage.Saves().Save(SaveManager::SaveKey, Json::Parse(record).value());
        Relaunch();
    }

    // With the key spelled out here, a changed SaveKey fails these tests instead of silently
    // cutting players off from their saves.
    std::string StoredText() {
        return *storage.Saves().Load("TusnamiSAVE",
                                     [](const JsonReader& record) { return record.Value().Dump(); });
    }
};

TEST_F(SaveManagerTest, TheFirstRunStoresEveryDefaultInOrder) {
    // Compared as text, so the order of the fields matters, and so does null as against an empty
    // string. The launch count already includes this first run.
    EXPECT_EQ(StoredText(),
              R"({"playerMoney":0,"playerBases":[],"enemyBases":[],"playerName":"","selectedCharacterId":1,)"
              R"("unlockedCharacters":[],"selectedModeId":"","GameMusicStatus":1,"GameSFXStatus":1,)"
              R"("GameVibrationStatus":1,"isTutotial":false,"fishingrodKey":0,"isbaseballactive":false,)"
              R"("isSlapActive":false,"isFishingRodActive":false,"characterRewardProgress":[],)"
              R"("appLaunchCount":1,"reviewRequested":false,"modeType":null,"scenename":null,)"
              R"("unlockedFishingRods":[],"fishingRodRewardProgress":[],"specialWeaponKey":0,)"
              R"("unlockedSpecialWeapons":[],"specialWeaponRewardProgress":[],"playerspeed":15,)"
              R"("playercapacity":1})");
}

TEST_F(SaveManagerTest, AFullRecordSurvivesALaunchWithOnlyItsCountChanged) {
    // The balance is 2^53 + 1, which a double cannot hold, so it survives only if it is kept as an
    // integer throughout.
    const auto record = [](int launches) {
        return R"({"playerMoney":9007199254740993,"playerBases":[{"slots":[{"filled":true,"gizmitName":"Mossbun",)"
               R"("storedCash":7,"owner":1}],"isLocked":true,"remainingLockTime":12.5}],"enemyBases":[{"slots":[],)"
               R"("isLocked":false,"remainingLockTime":0.5}],"playerName":"Zoë's Home","selectedCharacterId":3,)"
               R"("unlockedCharacters":[2,3],"selectedModeId":"m","GameMusicStatus":0,"GameSFXStatus":2,)"
               R"("GameVibrationStatus":3,"isTutotial":true,"fishingrodKey":4,"isbaseballactive":true,)"
               R"("isSlapActive":false,"isFishingRodActive":true,"characterRewardProgress":[{"characterId":5,)"
               R"("watchedCount":1}],"appLaunchCount":)" +
               std::to_string(launches) +
               R"(,"reviewRequested":true,"modeType":"a","scenename":"b","unlockedFishingRods":[4],)"
               R"("fishingRodRewardProgress":[{"rodId":2,"watchedCount":3}],"specialWeaponKey":5,)"
               R"("unlockedSpecialWeapons":[5],"specialWeaponRewardProgress":[{"weaponId":4,"watchedCount":2}],)"
               R"("playerspeed":20,"playercapacity":2})";
    };
    RelaunchWith(record(8));
    // Loading again within the same launch must not count as another: 8 becomes 9, not 10.
    Saves().LoadMeta();
    EXPECT_EQ(StoredText(), record(9));
}

TEST_F(SaveManagerTest, AbsentFieldsTakeTheirDefaultsAndWildOnesDoNotWrap) {
    // Both counters are already at the 32-bit maximum, so counting the launch and the video must
    // leave them there. The null list and the unknown field are accepted without a logged problem.
    RelaunchWith(
        R"({"playerMoney":-5,"unlockedCharacters":null,"playerBases":[{}],"appLaunchCount":2147483647,
                     "characterRewardProgress":[{"characterId":1,"watchedCount":2147483647}],"other":1})");
    Saves().IncrementWatchedAds(1);
    EXPECT_EQ(Record().playerMoney, -5);
    EXPECT_EQ(Record().playerspeed, 15);
    EXPECT_EQ(Record().playerBases, std::vector{SavedBaseData{}});
    EXPECT_EQ(Record().appLaunchCount, INT32_MAX);
    EXPECT_EQ(Saves().GetWatchedAds(1), INT32_MAX);
    EXPECT_TRUE(log.problems.empty());
}

TEST_F(SaveManagerTest, AnUnreadableRecordGivesWayToTheLastGoodOne) {
    AddToBalance(250);
    // Makes the good record that each round below falls back to.
    Saves().SaveGame();
    // Wrong as a whole, wrong in a field's type, too large for 32 bits, or wrong deep inside a
    // base. The last has a readable balance of 1, which must not be taken over: a record is
    // accepted whole or not at all.
    for (const char* record : {"null", "[]", R"({"playerMoney":"lots"})", R"({"playerspeed":3000000000})",
                               R"({"playerMoney":1,"enemyBases":[{"slots":[{"filled":"yes"}]}]})"}) {
        log.lines.clear();
        RelaunchWith(record);
        EXPECT_EQ(Record().playerMoney, 250) << record;
        EXPECT_EQ(log.Count("set aside"), 1) << record;
    }
}

TEST_F(SaveManagerTest, GoingToTheBackgroundAndQuittingSave) {
    AddToBalance(1);
    world.SetInBackground(true);
    AddToBalance(1);
    world.SetInBackground(false);
    // Going to the background stored the first coin. The second was added afterwards, and
    // returning to the foreground writes nothing.
    EXPECT_EQ(Stored().playerMoney, 1);

    // A second store, still waiting to be destroyed, must not write its blank record.
    NewObject().Add<SaveManager>();
    world.WakeNewObjects();
    world.Quit();
    EXPECT_EQ(Stored().playerMoney, 2);
}

TEST_F(SaveManagerTest, TheReviewIsDueFromTheSecondRunUntilItIsMarked) {
    EXPECT_FALSE(Saves().ShouldPromptReview());
    Relaunch();
    EXPECT_TRUE(Saves().ShouldPromptReview());
    // No SaveGame follows before the relaunch, so marking has to store the flag itself.
    Saves().MarkReviewRequested();
    Relaunch();
    EXPECT_FALSE(Saves().ShouldPromptReview());
}

TEST_F(SaveManagerTest, VideoCountersAreKeptApartAndStoredWhenTheyRise) {
    // With two entries for one rod the first counts, so the increment below gives 4 + 1 = 5.
    Record().fishingRodRewardProgress = {{2, 4}, {2, 9}};
    EXPECT_EQ(Saves().GetWatchedAds(2), 0);
    // Asking for a counter adds an entry in memory but does not write it.
    EXPECT_EQ(Record().characterRewardProgress.size(), 1u);
    EXPECT_TRUE(Stored().characterRewardProgress.empty());

    Saves().IncrementWatchedRodAds(2);
    Saves().IncrementWatchedSpecialWeaponAds(2);
    Relaunch();
    EXPECT_EQ(Saves().GetWatchedAds(2), 0);
    EXPECT_EQ(Saves().GetWatchedRodAds(2), 5);
    EXPECT_EQ(Saves().GetWatchedSpecialWeaponAds(2), 1);
}

// Starts from the bare world instead of the game fixture, so that it can provide a storage in a
// folder it controls.
class FailedSaveTest : public test::WorldTest {};

TEST_F(FailedSaveTest, IsLoggedAndTheNextSaveTriesAgain) {
    const test::TempFolder folder;
    Storage storage{folder.Path()};
    world.Provide<SaveStore>(storage.Saves());
    auto& saves = NewObject().Add<SaveManager>();
    Step();

    // A folder in the file's place refuses writes, even those of an administrator.
    const std::string file = folder.Path() + "/save.db";
    std::filesystem::rename(file, file + ".away");
    std::filesystem::create_directory(file);
    AddToBalance(40);
    saves.SaveGame();
    EXPECT_EQ(log.Count("Could not save"), 1);

    std::filesystem::remove(file);
    std::filesystem::rename(file + ".away", file);
    // Nothing has changed since the failed attempt, so this writes only if that attempt was not
    // taken for a finished save.
    saves.SaveGame();
    const test::TempFolder copy;
    // Reading a copy through a second storage shows what reached the disk, not what the first
    // still holds in memory.
    std::filesystem::copy(file, copy.Path());
    EXPECT_EQ(Storage{copy.Path()}.Saves().Load(SaveManager::SaveKey, ReadSaveData).value().playerMoney, 40);
}

class SnapshotTest : public SaveManagerTest {
protected:
    SnapshotTest() {
        const Template mossbun{"Mossbun",
                               [](SceneObject& body) { body.Add<Gizmit>().displayName = "Mossbun"; }};
        SceneObject& lane = NewObject("Lane");
        // Restoring finds a gizmit's prefab by name among a spawner's types. The lane is switched
        // off so that it spawns nothing, and its types must be found all the same.
        lane.Add<GizmitSpawner>().gizmitTypes = {{.prefab = mossbun, .displayName = "Mossbun"}};
        lane.SetActive(false);
    }

    BaseController& AddBase(BaseList& list, int slots) {
        auto& base = NewObject("Base").Add<BaseController>();
        // Each slot stands at x equal to its index, so a gizmit's position tells which slot it was
        // restored to.
        for (int i = 0; i < slots; ++i) base.Object().AddChild("Slot", {i, 0, 5}).Add<BaseSlot>();
        list.push_back(base);
        return base;
    }

    GameManager& manager = AddGameManager();
};

TEST_F(SnapshotTest, ALevelIsRestoredByPositionAndSavedAsItThenStands) {
    BaseController& home = AddBase(*manager.playerBases, 4);
    auto& lock = home.Object().AddChild("Pad").Add<BaseLockController>();
    BaseController& rival = AddBase(*manager.enemyBases, 1);
    rival.baseOwner = BaseController::OwnerType::Enemy;
    // Filled but without a name: a slot that was held for a gizmit not yet there. It must come
    // back empty and without its cash.
    const SavedSlotData reserved{true, "", 3, 0};
    const SavedSlotData unknown{true, "Gone", 5, 1};
    const SavedSlotData carriedOff{false, "Mossbun", 9, 1};
    // Five saved slots meet a base with four, and a second saved base meets none; what has no
    // counterpart is dropped. That is why 'Gone' is reported once, for index 2, and not again for
    // index 4.
    Record().playerBases = {
        {{reserved, {true, "Mossbun", 70, 99}, unknown, carriedOff, unknown}, true, 12.5f}, {}};
    Record().enemyBases = {{{{true, "Mossbun", 0, 1}}, true, 4}};
    // Stops game time, so that the lock's 12.5 and the slot's 70 can be compared exactly.
    world.SetTimeScale(0);
    Step();

    ASSERT_TRUE(home.slots[1]->currentGizmit);
    EXPECT_TRUE(test::Near(home.slots[1]->currentGizmit->Object().Position(), {1, 0, 5}));
    EXPECT_TRUE(lock.isLocked);
    EXPECT_EQ(log.Count("[SaveManager] Restoring player base"), 1);
    EXPECT_EQ(log.Count("[SaveManager] Missing prefab for 'Gone'"), 1);

    // Takes slot 0, which proves that the old reservation was not restored.
    home.ReserveFreeSlot();
    Saves().SaveGame();
    // The saved owners, 99 here and 1 at the rival's, are replaced by the owner of the base: 1 for
    // the player, 2 for the enemy. The rival has no lock, so its saved one is gone as well.
    const SavedBaseData savedHome{{{true, "", 0, 0}, {true, "Mossbun", 70, 1}, {}, {}}, true, 12.5f};
    const SavedBaseData savedRival{{{true, "Mossbun", 0, 2}}, false, 0};
    EXPECT_EQ(Stored().playerBases, std::vector{savedHome});
    EXPECT_EQ(Stored().enemyBases, std::vector{savedRival});
}

TEST_F(SnapshotTest, ARestoredSlotShowsItsCashBeforeItsNextTick) {
    BaseController& home = AddBase(*manager.playerBases, 1);
    Text& cash = NewLabel();
    Step();  // The slot's own first frame, which also writes the label, is over.
    home.slots[0]->cashText = cash;
    // No step follows, so the restore itself has to write the label.
    SaveManager::RestoreBase(&home, {{{true, "Mossbun", 1234, 1}}});
    EXPECT_EQ(Shown(cash), "$1,234");
}

TEST_F(SnapshotTest, SnapshotsFollowTheSharedListAndOutlastTheLevel) {
    BaseController& first = AddBase(*manager.playerBases, 1);
    Step();
    // A list the manager does not know, so the second base reaches it only by being registered;
    // the repeat must not add it twice.
    BaseList elsewhere;
    BaseController& second = AddBase(elsewhere, 2);
    manager.RegisterNewPlayerBase(&second);
    manager.RegisterNewPlayerBase(&second);
    Step();
    EXPECT_EQ(manager.GetPlayerBaseWithFreeSlot(), &first);
    first.Object().Destroy();
    Step();
    EXPECT_EQ(manager.GetPlayerBaseWithFreeSlot(), &second);

    // Stores the counters without a snapshot of the bases, which only SaveGame takes.
    Saves().IncrementWatchedAds(1);
    EXPECT_TRUE(Stored().playerBases.empty());
    Saves().SaveGame();
    EXPECT_EQ(manager.playerBases->size(), 1u);

    world.RegisterScene("Menu", [](SceneObject&) {});
    world.LoadScene("Menu");
    // No base is left in the menu, yet saving there must keep the last snapshot, one base with two
    // empty slots, instead of an empty list.
    Saves().SaveGame();
    EXPECT_EQ(Stored().playerBases, (std::vector{SavedBaseData{{{}, {}}}}));
}

}  // namespace
}  // namespace game
