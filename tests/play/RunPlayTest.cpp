#include "engine/physics/Collider.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/enemies/EnemyActionMaster.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerHitReaction.h"
#include "game/tsunami/TsunamiBox.h"
#include "game/tsunami/TsunamiMover.h"
#include "play/PlayTest.h"

namespace {

using namespace engine;
using namespace game;

class RunPlayTest : public test::PlayTest {
protected:
    /// Without rivals and monster, so that only a wave can knock the player down.
    void SetUp() override {
        StartIn(scenes::kDayLevel);
        for (auto* enemy : GetWorld().FindAll<EnemyActionMaster>()) enemy->Object().SetActive(false);
        reaction = The<PlayerHitReaction>();
        waves = Named("WaveStart");
    }

    Ref<PlayerHitReaction> reaction;
    Ref<SceneObject> waves;
};

TEST_F(RunPlayTest, FiveSwingsBreakACommonBoxAndItsGizmitEarnsAtHome) {
    const auto boxes = GetWorld().FindAll<TsunamiBox>();
    ASSERT_EQ(boxes.size(), 24u);
    TsunamiBox& box = *boxes.front();
    ASSERT_TRUE(WalkTo(Named("RunLine")));
    ASSERT_TRUE(WalkTo(box.Object(), 2));

    Tap("BatToggle");
    for (const float left : {40.0f, 30.0f, 20.0f, 10.0f, 0.0f}) {
        Driver().TapKey(Key::F);
        RunFor(0.7f);
        EXPECT_EQ(box.currentHealth, left);
    }
    EXPECT_FALSE(box.Object().IsActive());

    Tap("PickUp");
    const Ref<Gizmit> prize = The<PlayerActionMaster>().carriedGizmit();
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->rarity, GizmitRarity::Common);

    BaseSlot& slot = *GameManager::Instance->playerBases->at(0)->slots[0];
    ASSERT_TRUE(WalkTo(slot.Object()));
    Tap("Interact");
    ASSERT_TRUE(WalkTo(Named("PlayerSpawn")));
    RunFor(static_cast<float>(prize->visibilityTime));
    EXPECT_EQ(slot.currentGizmit, prize);
    EXPECT_TRUE(prize->Object().IsActiveInHierarchy());
    EXPECT_GT(slot.storedCash, 0);
    EXPECT_EQ(log.problems, std::vector<std::string>{});
}

TEST_F(RunPlayTest, AWaveIsAnnouncedAndKnocksAFreeGizmitOutOfThePlayersHands) {
    ASSERT_TRUE(WalkTo(Named("FreePoint_00")));
    Tap("PickUp");
    const auto& hands = The<PlayerActionMaster>();
    ASSERT_TRUE(hands.IsCarrying());
    EXPECT_TRUE(ScreenShows("A long way from home"));

    ASSERT_TRUE(RunUntil([&] { return IsOnScreen("WaveWarning"); }, 30));
    RunFor(5);
    EXPECT_FALSE(reaction->IsDown());
    ASSERT_TRUE(RunUntil([&] { return reaction->IsDown(); }, 5));
    RunFor(1);
    EXPECT_FALSE(hands.IsCarrying());
}

TEST_F(RunPlayTest, WhileAWaveIsAnnouncedTheGoalAndABeaconPointToTheNearestSafety) {
    const Vec3 line = Named("RunLine").Position();
    SceneObject& beacon = Named("SafetyBeacon");
    const struct {
        const char* where;
        Vec3 stand, safety;
    } cases[] = {// The free point lies as far from one shelter as from the other, so the stand is a few
                 // metres on from it: where a walk ends within its tolerance must not decide which is nearer.
                 {"between two shelters", Named("FreePoint_00").Position() + kForward * 4.0f,
                  Named("Shelter_02").ToWorld(kForward * 3.5f)},
                 {"just inside the run", line + kForward * 3.0f, line - kForward * 4.0f}};
    for (const auto& [where, stand, safety] : cases) {
        ASSERT_TRUE(WalkTo(stand, 0.5f)) << where;
        ASSERT_TRUE(RunUntil([&] { return !IsOnScreen("WaveWarning"); }, 30)) << where;
        Step(2);  // The card follows a frame later.
        EXPECT_TRUE(ScreenShows("Pick up a gizmit")) << where;
        EXPECT_FALSE(beacon.IsActiveInHierarchy()) << where;

        ASSERT_TRUE(RunUntil([&] { return IsOnScreen("WaveWarning"); }, 40)) << where;
        Step(2);
        EXPECT_TRUE(ScreenShows("Wave coming!")) << where;
        EXPECT_FALSE(ScreenShows("Pick up a gizmit")) << where;
        ASSERT_TRUE(beacon.IsActiveInHierarchy()) << where;
        EXPECT_LT(glm::distance(Flattened(beacon.Position()), Flattened(safety)), 0.1f) << where;
    }
}

TEST_F(RunPlayTest, AWarningAtTheMouthSendsNobodyWhoStandsInTheTownIntoTheRun) {
    ASSERT_TRUE(WalkTo(Named("RunLine").Position() - kForward * 6.0f + kRight * 30.0f, 0.5f));
    ASSERT_TRUE(RunUntil([&] { return IsOnScreen("WaveWarning"); }, 40));
    Step(2);
    EXPECT_FALSE(Named("SafetyBeacon").IsActiveInHierarchy());
    EXPECT_FALSE(IsOnScreen("SafetyArrow"));
}

TEST_F(RunPlayTest, WhoeverHeedsTheWarningReachesAShelterAndStaysDry) {
    ASSERT_TRUE(WalkTo(Named("FreePoint_00")));  // As far from a shelter as one can be.
    ASSERT_TRUE(RunUntil([&] { return IsOnScreen("WaveWarning"); }, 30));
    ASSERT_TRUE(WalkTo(Named("Shelter_02").ToWorld({0, 0, 6}), 0.5f));  // Just over the sill.

    ASSERT_TRUE(RunUntil([&] { return reaction->IsDown() || waves->ChildCount() == 0; }, 20));
    EXPECT_FALSE(reaction->IsDown());
    EXPECT_FALSE(IsOnScreen("WaveWarning"));
}

TEST_F(RunPlayTest, AWavePassesWithinHalfAMinuteAndNeverTroublesTheTown) {
    ASSERT_TRUE(
        WalkTo(Named("RunLine").Position() - kForward * 10.0f, 0.5f));  // Short of the warned approach.
    ASSERT_TRUE(RunUntil([&] { return waves->ChildCount() > 0; }));

    const Ref<SceneObject> warning = Named("WaveWarning");
    const auto troubled = [&] { return reaction->IsDown() || warning->IsActive(); };
    EXPECT_TRUE(RunUntil([&] { return troubled() || waves->ChildCount() == 0; }, 30));
    EXPECT_FALSE(troubled());
}

}  // namespace
