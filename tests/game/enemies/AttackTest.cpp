/*
 * Tests how rivals strike the player: first one enemy's reach, timing, aim and weapon, then how a
 * horde shares its strikes. A strike begins with TryAttack or with a decision by the enemy or the
 * horde, and lands a moment later if the player is hit. Landed blows are recorded with the
 * striker's position and time, and most tests compare that record. With a horde brain in the
 * world, the brain chooses who strikes.
 */
#include "EnemyTest.h"
#include "game/enemies/EnemyHordeBrain.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using Strike = EnemyTest;

TEST_F(Strike, NeedsReachAndRestTurnsToThePlayerAndLandsAQuarterSecondLater) {
    // Just outside the reach of 2.5, which itself still counts as near enough.
    EnemyActionMaster& enemy = AddStriker({2.51f, 0, 0});
    Step(2);
    EXPECT_FALSE(enemy.TryAttack());
    enemy.Object().SetPosition({2.5f, 0, 0});
    ASSERT_TRUE(enemy.TryAttack());

    EXPECT_NEAR(SecondsUntil([&] { return !blows.origins.empty(); }), 0.26f, 0.011f);
    EXPECT_EQ(blows.origins, (std::vector<Vec3>{{2.5f, 0, 0}}));
    EXPECT_TRUE(Near(enemy.Object().Forward(), -kRight, 0.15f));
    // The condition starts the next strike itself as soon as it is allowed. The rest counts from
    // the start of the last strike, so the 0.26 s that have passed come off the 1.6 s.
    EXPECT_NEAR(SecondsUntil([&] { return enemy.TryAttack(); }), 1.6f - 0.26f, 0.011f);
}

TEST_F(Strike, HitsOnlyTheNearestColliderOfItsLayersInTheSphereAhead) {
    SceneObject& decoy = NewObject("Decoy");
    // On the player's layer, the decoy is not filtered out and can catch a blow meant for the
    // player.
    decoy.layer = layers::kPlayer;
    decoy.Add<SphereCollider>();
    EnemyActionMaster& enemy = AddStriker({0, 0, -1});
    // Without turning, the enemy keeps facing along z, so where the player stands decides alone
    // whether the blow lands.
    enemy.rotateTowardsTargetSpeed = 0;
    Step(2);

    const auto lands = [&](float playerZ, float decoyZ) {
        blows.origins.clear();
        // The player is in reach when the strike starts and moves only before it lands. The run of
        // 2 s also covers the rest, so the next call can strike again.
        body.SetPosition(kZero);
        EXPECT_TRUE(enemy.TryAttack());
        body.SetPosition({0, 0, playerZ});
        decoy.SetPosition({0, 1, decoyZ});
        RunFor(2);
        return !blows.origins.empty();
    };
    EXPECT_TRUE(lands(2.9f, 50));
    EXPECT_FALSE(lands(3.1f, 50));
    // Here the player is 2.1 behind the enemy, which is within reach but outside the sphere ahead.
    EXPECT_FALSE(lands(-3.1f, 50));
    EXPECT_FALSE(lands(1, 1));
    EXPECT_TRUE(lands(0, 2));
    enemy.playerLayer = {};
    EXPECT_FALSE(lands(0, 50));
}

TEST_F(Strike, TheWeaponDecidesModelPoseTriggerAndSound) {
    EnemyActionMaster& enemy = AddStriker({0, 0, -1});
    Step(2);
    Animator& rig = *enemy.animator;
    const auto expectStrike = [&](bool bat, bool slap, const std::vector<std::string>& heard) {
        sounds.keys.clear();
        // A failure here leaves only this lambda; the strikes after it still run.
        ASSERT_TRUE(enemy.TryAttack());
        EXPECT_EQ(std::pair(enemy.baseBallObj->IsActive(), enemy.slapHandObj->IsActive()),
                  std::pair(bat, slap));
        EXPECT_EQ(std::pair(rig.LayerWeight(3) == 1, rig.LayerWeight(4) == 1), std::pair(bat, slap));
        EXPECT_EQ(std::pair(rig.GetBool("Hit"), rig.GetBool("Slap")), std::pair(!slap, slap));
        EXPECT_EQ(sounds.keys, heard);
        RunFor(2);
    };

    expectStrike(false, false, {});
    enemy.EquipSlapHand(true);
    expectStrike(false, true, {"slap_hit"});
    // The slap hand is still equipped, so taking the bat has to put it away.
    enemy.EquipBaseBall(true);
    expectStrike(true, false, {"base_ball_hit"});
    enemy.DisableAllWeapons();
    expectStrike(false, false, {});
    EXPECT_EQ(blows.origins.size(), 4u);
}

TEST_F(Strike, OwnDecisionsShareOneSlotWhichComesBackWhenItsHolderIsRemoved) {
    // The return type is spelled out because a deduced one would drop the reference.
    const auto addBrawler = [&](float x, float chance) -> SceneObject& {
        EnemyActionMaster& enemy = AddStriker({x, 0, 0});
        enemy.autoAttack = true;
        enemy.attackChancePerCheck = chance;
        return enemy.Object();
    };
    // Nearest of all but with no chance to attack, so it must neither strike nor hold the slot.
    addBrawler(0.5f, 0);
    addBrawler(3, 1);  // Near enough to decide and too far to strike, so it takes no slot.
    SceneObject& first = addBrawler(1, 1);
    addBrawler(2, 1);
    RunFor(2);
    EXPECT_EQ(blows.origins, (std::vector<Vec3>{{1, 0, 0}}));

    RunFor(0.5f);  // Its second strike is under way.
    // The holder vanishes in mid-strike. Unless its slot came back, the enemy at 2 could never
    // land its blow.
    first.Destroy();
    RunFor(1.5f);
    EXPECT_EQ(blows.origins, (std::vector<Vec3>{{1, 0, 0}, {2, 0, 0}}));
}

class Horde : public EnemyTest {
protected:
    EnemyHordeBrain& horde = NewObject("Horde").Add<EnemyHordeBrain>();
};

TEST_F(Horde, StrikesComeOneAtATimeAndNeverDuringThePause) {
    // All three may attack on their own, yet the blows must keep the horde's even rhythm of about
    // 1.71 s.
    for (const float x : {-1.0f, 1.0f, 2.0f}) AddRival({x, 0, 0}).action.autoAttack = true;
    RunFor(8);
    ASSERT_EQ(blows.times.size(), 5u);
    for (std::size_t i = 1; i < 5; ++i) EXPECT_NEAR(blows.times[i] - blows.times[i - 1], 1.71, 0.02);

    horde.PauseEnemies();
    RunFor(5);
    EXPECT_EQ(blows.times.size(), 5u);

    horde.globalAttackDecisionInterval = 3;
    horde.ResumeEnemies();
    RunFor(4);
    ASSERT_EQ(blows.times.size(), 7u);
    EXPECT_NEAR(blows.times[6] - blows.times[5], 3, 0.02);
}

TEST_F(Horde, ChoosesTheNearestThatIsThereEnabledAndStanding) {
    // Only distance counts now, so the choice can be foretold.
    horde.aggressionWeight = 0;
    horde.distanceWeight = 100;
    AddRival({2.4f, 0, 0});
    AddRival({2, 0, 0});
    AddRival({1.5f, 0, 0}).action.SetEnabled(false);
    const Rival fallen = AddRival({1, 0, 0});
    const Rival gone = AddRival({0.5f, 0, 0});
    // Keeps the player out of reach until the rivals are prepared.
    body.SetPosition({0, 0, 50});
    Step(2);

    // Without a knockback the fallen rival stays at 1, where its later blow is expected.
    fallen.reaction.knockbackDistance = 0;
    fallen.reaction.OnHit(kZero);
    gone.object.Destroy();
    Step();
    horde.PauseEnemies();
    horde.ResumeEnemies();
    body.SetPosition(kZero);
    RunFor(2.2f);
    // The rivals at 0.5, 1 and 1.5 are gone, down and disabled, so the one at 2 goes first. By the
    // second choice the fallen one is up again and nearest.
    EXPECT_EQ(blows.origins, (std::vector<Vec3>{{2, 0, 0}, {1, 0, 0}}));
}

TEST_F(Horde, AChoiceThatIsOutOfReachCostsNoSlot) {
    const Rival rival = AddRival({5, 0, 0});
    RunFor(0.5f);
    rival.object.SetPosition({2, 0, 0});
    Step();
    // One frame is enough: the choices made while the rival stood at 5 have not started any
    // waiting time.
    EXPECT_TRUE(rival.action.IsAttacking());
}

TEST_F(Horde, ShufflesWeaponsOnItsScheduleByItsChances) {
    auto& action = AddStriker({50, 0, 0});
    action.Object().Add<SmartEnemyAI>();
    // Equal ends turn the random interval into a fixed 8 s.
    horde.weaponShuffleIntervalMax = horde.weaponShuffleIntervalMin;
    Step();
    const auto held = [&] {
        return std::string{action.baseBallObj->IsActive()   ? "bat"
                           : action.slapHandObj->IsActive() ? "slap"
                                                            : ""};
    };

    std::string before;
    // The second draw picks the weapon: none below 0.3, the slap hand up to 0.7 and the bat above
    // it. The values lie just beside these borders.
    for (const auto& [draw, weapon] :
         {std::pair{0.31f, "slap"}, {0.71f, "bat"}, {0.69f, "slap"}, {0.29f, ""}}) {
        RunFor(8 - kFrame);
        EXPECT_EQ(held(), before);
        // Set right before the frame that completes the 8 s, so that this shuffle takes the draws.
        random.next = {0, draw};
        Step();
        EXPECT_EQ(held(), weapon);
        before = weapon;
    }
}

TEST_F(Horde, KnowsItsOwnRivalsOnlyAndHasNoTwin) {
    const Rival known = AddRival({50, 0, 0});
    // Held as a reference that turns false when its object is destroyed, which is how the second
    // brain must end.
    const Ref<SceneObject> twin = NewObject("Twin").Add<EnemyHordeBrain>().Object();
    random.next = {0, 1};
    Step();
    const Rival late = AddRival({60, 0, 0});
    Step();

    EXPECT_FALSE(twin);
    EXPECT_EQ(EnemyHordeBrain::Instance, &horde);
    EXPECT_FLOAT_EQ(horde.GetStealBoldness(&known.patrol), 1.2f);
    // This rival came after the horde had gathered its own, so it gets the neutral value of 1.
    EXPECT_EQ(horde.GetStealBoldness(&late.patrol), 1);
}

}  // namespace
}  // namespace test
