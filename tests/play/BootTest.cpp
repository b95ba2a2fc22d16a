/*
 * Launches the game from its first scene twice over, and then starts a level from a record filled
 * with extreme values. The first test looks at what is stored and logged across launches, the
 * second at whether the player can still move.
 */
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/level/GameManager.h"
#include "play/PlayTest.h"

namespace game {
namespace {

class BootTest : public test::PlayTest {};

TEST_F(BootTest, EachLaunchIsStoredAtOnceAndLoadsOnWithoutAProblem) {
    for (const int launch : {1, 2}) {
        Boot();
        ASSERT_TRUE(WaitForScene(scenes::kStart));
        EXPECT_TRUE(ScreenShows("Loading"));
        // Read while the loading screen is still up: the count is stored by then, not at the end
        // of a session.
        EXPECT_EQ(Record().appLaunchCount, launch);
        ASSERT_TRUE(WaitForScene(Record().scenename.value()));
        Kill();
    }
    EXPECT_EQ(log.problems, std::vector<std::string>{});
}

TEST_F(BootTest, ARecordOfWildValuesStillGivesAPlayableLevel) {
    for (const std::int32_t wild : {INT32_MAX, INT32_MIN}) {
        // The factor keeps the time finite: 2147483647 * 1e28 is about 2.1e37, below the float
        // limit of about 3.4e38.
        const SavedBaseData base{std::vector(40, SavedSlotData{true, "Zestling", wild, wild}), true,
                                 static_cast<float>(wild) * 1e28f};
        GameSaveData save = ReturningPlayer();
        save.playerMoney = wild > 0 ? INT64_MAX : INT64_MIN;
        save.playerName = std::string(5000, '{');
        save.playerBases = save.enemyBases = std::vector(9, base);
        save.unlockedCharacters = save.unlockedFishingRods = save.unlockedSpecialWeapons = {wild};
        save.specialWeaponRewardProgress = {{wild, wild}, {1, wild}};
        save.selectedCharacterId = save.fishingrodKey = save.specialWeaponKey = wild;
        save.playerspeed = save.playercapacity = save.GameMusicStatus = wild;
        StartIn(scenes::kDayLevel, save);

        const engine::Vec3 start = Player().Position();
        HoldKey(engine::Key::W, 1.5f);
        EXPECT_GT(glm::distance(Player().Position(), start), 3);
        // The last of the slots still holds its gizmit, though its numbers are wild.
        EXPECT_TRUE(GameManager::Instance->playerBases->at(0)->slots.back()->HoldsGizmit());
    }
}

}  // namespace
}  // namespace game
