/*
 * Plays the game under bad conditions and checks that it neither crashes nor loses what the player
 * had: saves with extreme or mistyped values, garbled preference and service files, a full disk
 * and a read-only folder. Tests store a record, spoil it or its surroundings while the game is
 * closed, start a scene and then drive the game by taps. Starting a scene again shows what storage
 * really holds. Checks that limit the process run in a forked child, so that the limits end with
 * it.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <limits>

#include "crash/Hardship.h"
#include "engine/storage/Storage.h"
#include "game/ads/Consent.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/daily/DailyRewards.h"
#include "game/level/GameManager.h"
#include "game/level/PlayerNameSetup.h"
#include "game/save/SaveFormat.h"
#include "game/save/SavingNotice.h"
#include "play/PlayTest.h"
#include "support/Monkey.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace fs = std::filesystem;

template <class T>
using Limits = std::numeric_limits<T>;

/// Gives what to put in the place of a plain value, by the name of its field.
using Change = std::function<Json(const std::string& name, const Json& value)>;

// Builds a copy and leaves the input alone. Items of an array are passed on under the name of the
// array, so the 2 in unlockedCharacters reaches the change under that name, while a field of an
// object goes by its own key. Empty arrays and objects give the change nothing to replace.
Json Changed(const Json& value, const Change& change, const std::string& name = {}) {
    if (value.GetType() == Json::Type::Array) {
        return Json::ArrayOf(value.Items(), [&](const Json& item) { return Changed(item, change, name); });
    }
    if (value.GetType() != Json::Type::Object) return change(name, value);
    Json object = Json::Object();
    for (const std::string& key : value.Keys()) object.Set(key, Changed(*value.Find(key), change, key));
    return object;
}

class GameCrashTest : public PlayTest {
protected:
    /// No list in it is empty, so that every field of the format occurs.
    static GameSaveData FullRecord(std::size_t bases = 1, std::size_t slots = 1) {
        GameSaveData save = ReturningPlayer();
        save.playerMoney = 4321;
        const SavedBaseData base{.slots{slots, {true, "Zestling", 5, 1}}, .isLocked = true};
        // The braces mean a count and a value: `bases` copies of one base, each with `slots`
        // copies of one slot.
        save.playerBases = save.enemyBases = {bases, base};
        save.unlockedCharacters = save.unlockedFishingRods = save.unlockedSpecialWeapons = {2};
        // Id 3 is not among the unlocked items above and has one video counted. The level tour
        // visits the stand and cards of number 3, so these counts get read.
        save.characterRewardProgress = {{3, 1}};
        save.fishingRodRewardProgress = {{3, 1}};
        save.specialWeaponRewardProgress = {{3, 1}};
        save.modeType = save.scenename = scenes::kDayLevel;
        return save;
    }

    void StoreJson(const Json& record) {
        // The game has to be closed first, as the record is written behind its back. Writing JSON
        // rather than save data allows values that the typed record could not hold.
        Quit();
        ASSERT_TRUE(Storage{dataFolder.Path()}.Saves().Save(SaveManager::SaveKey, record));
    }

    void TapEach(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            // A wild record can leave a button out of reach, so such names are passed over rather
            // than failed. An ad is looked for after each name, even one that was not tapped,
            // since it would cover the next button.
            if (Driver().CanTouch(name)) Tap(name);
            if (!IsOnScreen("CloseAd")) continue;
            RunFor(5.2f);
            Tap("CloseAd");
        }
    }

    void StandOn(const SceneObject& place) {
        // Places the player directly instead of walking, so a tour does not depend on a free path.
        // The steps give the game time to notice.
        Player().SetPosition(place.Position());
        Step(3);
    }

    void BrowseSelection(const char* scene) {
        StartIn(scene);
        RunFor(1);
        // The first round tries to get each item by money or video, and the second to select it.
        for (int item = 0; item < 6; ++item) TapEach({"Buy", "UnlockByVideo", "Next"});
        TapEach({"FreeCoins"});
        for (int item = 0; item < 6; ++item) TapEach({"Select", "Next"});
    }

    /// Uses all that reads the record: slots, stalls, stands, hand items and the shop.
    void TourLevel(const char* scene) {
        StartIn(scene);
        RunFor(1.2f);
        TapEach({"SkipIntro", "ConfirmName", "WeaponToggle", "SwingWeapon"});
        for (const std::size_t slot : {1, 0})
            StandOn(The<GameManager>().playerBases->at(0)->slots.at(slot)->Object());
        TapEach({"Interact"});
        for (const std::string stall : {"Sell", "Speed", "Capacity"}) {
            StandOn(Named("Stall" + stall + "Zone"));
            TapEach({"Sell", "Buy" + stall, "Close" + stall, "BackToBase"});
        }
        StandOn(Named("CharacterStand_3"));

        // Tapped without asking whether it can be touched, unlike the optional buttons: the shop
        // must open with any record.
        Tap("OpenShop");
        for (const auto& [tab, card] : {std::pair{"CharactersTab", "Card_character_3"},
                                        {"WeaponsTab", "Card_weapon_3"},
                                        {"RodsTab", "Card_rod_3"}}) {
            TapEach({tab, card, "NoThanks"});
        }
        Tap("CloseShop");
    }

    // Reeling taps go on until the button leaves the screen, so the catch is played to its end.
    void TryFishing() {
        StandOn(Named("FishingSpot"));
        Tap("RodToggle");
        ASSERT_TRUE(RunUntil([&] { return IsOnScreen("Cast"); }));
        Tap("Cast");
        ASSERT_TRUE(RunUntil([&] { return IsOnScreen("TapToReel"); }));
        while (IsOnScreen("TapToReel")) Tap("TapToReel");
    }

    void BuyACharacter() {
        StartIn(scenes::kCharacterSelection);
        RunFor(1);
        Tap("Next");
        Tap("Buy");
        // Number 2 must be the only character unlocked. From a balance of 4321 the purchase leaves
        // 321, the figure the full-disk test expects.
        EXPECT_THAT(Record().unlockedCharacters, testing::ElementsAre(2));
    }

    void ExpectStored(std::int64_t balance, std::size_t unlockedCharacters) {
        // Starting anew makes the record come from storage and not from the memory of the last
        // run.
        StartIn(scenes::kStart);
        EXPECT_EQ(Record().playerMoney, balance);
        EXPECT_EQ(Record().unlockedCharacters.size(), unlockedCharacters);
    }
};

// One set of values for a wild record, each field replacing the plain values of its own kind.
struct Extreme {
    const char* name;
    std::int32_t number;
    std::int64_t money;
    double seconds;
    std::optional<std::string> text;  ///< None leaves texts, and with them the gizmits, as they are.
};

class WildRecordTest : public GameCrashTest, public testing::WithParamInterface<Extreme> {};

TEST_P(WildRecordTest, EverySceneCanBePlayedAndWhatItSavesLoads) {
    const Extreme& wild = GetParam();
    const Change change = [&](const std::string& name, const Json& value) -> Json {
        if (name == "playerMoney") return wild.money;
        if (name.ends_with("Id") && value.As<int>() == 3) return value;  // Or nothing would read its count.
        switch (value.GetType()) {
            case Json::Type::Integer: return wild.number;
            case Json::Type::Real: return wild.seconds;
            case Json::Type::String: return wild.text ? Json{*wild.text} : value;
            // A positive number turns each flag on; otherwise flags stay as they were. Between
            // them the cases cover both.
            default: return wild.number > 0 || value.As<bool>() == true;
        }
    };
    // More bases and slots than any level has.
    const Json record = Changed(WriteSaveData(FullRecord(6, 20)), change);
    Store(ReturningPlayer());

    // One seeded source serves all tours, so the random input is the same from run to run.
    Random dice{1};
    const std::function<void()> tours[] = {
        [&] { StartIn(scenes::kMainMenu), RunFor(1.2f), TapEach({"Claim"}); },
        [&] { BrowseSelection(scenes::kWeaponSelection); },
        [&] { BrowseSelection(scenes::kCharacterSelection); }, [&] { TourLevel(scenes::kDayLevel); },
        [&] { TourLevel(scenes::kFishingLevel), TryFishing(); }};
    for (const auto& tour : tours) {
        SCOPED_TRACE(&tour - tours);
        // Each tour starts from the same wild record, not from what the tour before it saved.
        StoreJson(record);
        tour();
        for (int i = 0; i < 25; ++i) Fiddle(GetWorld(), Driver(), dice);

        const std::int64_t balance = Record().playerMoney;
        // Play must not push a balance below zero, or below its start if that was negative. From
        // 999999 the limit is 0, from -1 it is -1; the highest balance would fail here if a reward
        // made it wrap round.
        EXPECT_GE(balance, std::min<std::int64_t>(wild.money, 0));
        StartIn(scenes::kStart);
        EXPECT_EQ(Record().playerMoney, balance);
    }
    // Only complaints about a prefab or gizmit that does not exist are expected, since the unknown
    // numbers and texts name some.
    EXPECT_THAT(log.problems, testing::Each(testing::ContainsRegex("prefab for|No gizmit found")));
}

// 3e38 is close to the largest float, about 3.4e38, and 1e-40 is below the smallest normal one.
// The first three sets give no text and so keep the gizmits.
INSTANTIATE_TEST_SUITE_P(
    Extremes, WildRecordTest,
    testing::Values(Extreme{"Lowest", Limits<std::int32_t>::min(), Limits<std::int64_t>::min(), -3e38},
                    Extreme{"Highest", Limits<std::int32_t>::max(), Limits<std::int64_t>::max(), 3e38},
                    Extreme{"Negative", -1, -1, -1}, Extreme{"Empty", 0, 0, 0, ""},
                    Extreme{"Unknown", 7, 999'999, 1e-40, "{}%s\n\u202E😀" + std::string(5000, 'W')}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameCrashTest, AFieldOfTheWrongTypeIsReportedAndTheSaveBeforeItIsPlayed) {
    const Json good = WriteSaveData(FullRecord());
    int fields = 0;
    // A dry run that only counts the plain fields; its result is dropped.
    Changed(good, [&](const std::string&, const Json&) { return ++fields; });
    // This is the good save to fall back on. The loop then stores a spoilt one over it.
    Store(FullRecord());

    for (int spoilt = 0; spoilt < fields; ++spoilt) {
        int index = 0;
        std::string spoiltName;
        StoreJson(Changed(good, [&](const std::string& name, const Json& value) -> Json {
            // Fields are visited in the same order as in the count, so the index picks one field a
            // round. The others stay valid, except that the money becomes 1: reading 4321
            // afterwards proves that the earlier save was loaded.
            if (index++ != spoilt) return name == "playerMoney" ? Json{1} : value;
            spoiltName = name;
            // A text becomes a number, an integer a real far beyond its range, and anything else a
            // text.
            return value.As<std::string>() ? Json{12} : value.As<int>() ? Json{1e30} : Json{"true"};
        }));
        // Clears earlier messages, so that the one found below comes from this load.
        log.problems.clear();
        StartIn(scenes::kStart);
        EXPECT_EQ(Record().playerMoney, 4321) << spoiltName;
        EXPECT_THAT(log.problems, testing::Contains(testing::HasSubstr(spoiltName)));
    }
}

TEST_F(GameCrashTest, GarbledPreferencesAndServiceFilesKeepNobodyFromPlaying) {
    const Json garbles[] = {Limits<std::int32_t>::min(), Limits<std::int32_t>::max(), "",
                            "9999-12-31T23:59:59-14:00", "0001-01-01T00:00:00+14:00", "\xFF{}%n"};
    Store(ReturningPlayer());
    for (const Json& garble : garbles) {
        SCOPED_TRACE(garble.Dump());
        Quit();
        dataFolder.Write("remote_config.json", garble.Dump());
        {
            // The inner block closes this storage before the game opens the same folder.
            Storage storage{dataFolder.Path()};
            PreferenceStore& preferences = storage.Preferences();
            for (const char* key :
                 {DailyRewards::kLastRewardKey, DailyRewards::kLastRewardTimeKey, DailyRewards::kDebugTimeKey,
                  PlayerNameSetup::PlayerNameKey, kAdConsentKey}) {
                const auto number = garble.As<int>();
                // Numbers are stored as numbers and the rest as texts, so each key meets both
                // kinds, whichever it normally holds.
                number ? preferences.SetInt(key, *number)
                       : preferences.SetString(key, *garble.As<std::string>());
            }
            ASSERT_TRUE(preferences.Save());
        }

        StartIn(scenes::kMainMenu);
        const std::int64_t before = Record().playerMoney;
        RunFor(1.2f);
        Tap("Claim");
        EXPECT_GT(Record().playerMoney, before);
        // The claim must have replaced the garbled date with a usable one, or the reward would be
        // offered again after this restart.
        StartIn(scenes::kMainMenu);
        RunFor(1.2f);
        EXPECT_FALSE(IsOnScreen("Claim")) << "a second reward on the same day";
    }
    StartIn(scenes::kDayLevel);
    EXPECT_TRUE(WalkTo(Player().Position() + kForward * 5.0f));
}

TEST_F(GameCrashTest, OnAFullDiskTheGamePlaysOnSaysSoAndSavesOnceThereIsRoom) {
    GameSaveData save = ReturningPlayer();
    save.playerMoney = 4321;
    Store(save);
    // The pass without room goes first and leaves the stored save as it was, so both passes start
    // from 4321.
    for (const bool roomBeforeTheEnd : {false, true}) {
        ExpectInChild([&] {
            // The optional lets the disk get its room back in the middle of the child's run.
            std::optional<FullDisk> disk{std::in_place};
            BuyACharacter();
            EXPECT_TRUE(ScreenShows(SavingNotice::kCannotSave));
            // Waits for the first notice to go away, so that a repeated one would be seen.
            RunFor(4);
            SaveManager::Instance->SaveGame();
            RunFor(1);
            EXPECT_FALSE(ScreenShows(SavingNotice::kCannotSave)) << "said once, not at every save";
            EXPECT_GT(log.Count("Could not save"), 1);
            if (!roomBeforeTheEnd) Kill();
            disk.reset();
            if (roomBeforeTheEnd) {
                SaveManager::Instance->SaveGame();
                Step();
                EXPECT_TRUE(ScreenShows(SavingNotice::kSavedAgain));
            }
            // The fork ends with _exit, which does not destroy the fixture, so the game has to be
            // closed here.
            Quit();
        });
        // With room at the end the purchase is kept: 321 and one character. Without it the older
        // save stands.
        roomBeforeTheEnd ? ExpectStored(321, 1) : ExpectStored(4321, 0);
        Quit();
    }
    EXPECT_FALSE(fs::exists(dataFolder.Path() + "/remote_config.json.new"));
}

TEST_F(GameCrashTest, InAReadOnlyFolderTheSavedGameIsPlayedAndLeftAsItWas) {
    GameSaveData save = ReturningPlayer();
    save.playerMoney = 4321;
    Store(save);
    // The game has been played here before the folder became read-only.
    StartIn(scenes::kCharacterSelection);
    Quit();

    // Reading and entering for everybody, writing for nobody.
    constexpr auto kReadOnly = static_cast<fs::perms>(0555);
    for (const auto& file : fs::directory_iterator{dataFolder.Path()}) fs::permissions(file, kReadOnly);
    fs::permissions(dataFolder.Path(), kReadOnly);
    ExpectInChild([&] {
        // Cannot be undone, which is why these checks run in a child; without it root would write
        // to the folder all the same.
        ObeyFilePermissions();
        BuyACharacter();
        EXPECT_TRUE(ScreenShows(SavingNotice::kCannotSave));
        Quit();
        EXPECT_TRUE(log.Has("Could not save"));
    });
    ExpectStored(4321, 0);
    // Deleting files needs write permission on their folder, so it is given back for the clean-up.
    fs::permissions(dataFolder.Path(), fs::perms::owner_all);
}

}  // namespace
}  // namespace test
