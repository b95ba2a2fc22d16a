/*
 * Plays the day level with held keys and fixed steps, then compares the player's speed and
 * position with limits given in metres and seconds. Each test starts its own run, so nothing
 * carries over from one to the next. Knocks are dealt by calling the hit reaction directly with
 * the spot the blow comes from, which spares the tests an enemy.
 */
#include "PlayTest.h"
#include "content/templates/PeopleGraphs.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerHitReaction.h"
#include "game/player/PlayerUtilityScript.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class Movement : public PlayTest {
protected:
    static constexpr Vec3 kOpenSquare{0, 0, 8};

    // The speed travels through the save record, so it has to be set before the start. StartIn
    // quits the run before it, which is why a loop may call this again.
    void StartAtSpeed(int speed) {
        GameSaveData save = ReturningPlayer();
        save.playerspeed = speed;
        StartIn(scenes::kDayLevel, save);
    }

    Input& Keys() const { return GetWorld().Use<Input>(); }
    float Speed() const { return glm::length(Player().Get<RigidBody>()->velocity); }
    void PutPlayerAt(Vec3 position) const { Player().SetWorldPose({position}); }
};

TEST_F(Movement, SprintingBeatsRunningAtEveryLevelAndAStopIsShort) {
    for (const int speed : {PlayerUtilityScript::BaseSpeed, PlayerUtilityScript::MaxSpeed}) {
        StartAtSpeed(speed);
        Keys().PressKey(Key::W);
        RunFor(0.5f);
        EXPECT_NEAR(Speed(), speed, 0.2);
        Keys().PressKey(Key::Shift);
        RunFor(0.3f);
        EXPECT_GT(Speed(), speed * 1.2);

        // Shift stays down while W goes up. The allowance grows with speed: a tenth of a second's
        // way, so 1 m at speed 10.
        const Vec3 release = Player().Position();
        Keys().ReleaseKey(Key::W);
        RunFor(0.5f);
        EXPECT_TRUE(Near(Player().Position(), release, 0.1f * static_cast<float>(speed)));
    }
}

TEST_F(Movement, AJumpClearsAMetreAndAHalf) {
    StartIn(scenes::kDayLevel);
    Driver().TapKey(Key::Space);
    float apex = 0;
    // The fifty steps have to cover both rise and landing, as the last check wants the feet back
    // on the ground.
    for (int frame = 0; frame < 50; ++frame) {
        Step();
        apex = std::max(apex, Player().Position().y);
    }
    EXPECT_NEAR(apex, 1.5, 0.2);
    EXPECT_NEAR(Player().Position().y, 0, 0.03);
}

TEST_F(Movement, NeitherTopSpeedNorAKnockBackPassesTheTownWall) {
    constexpr float kWallX = 64;
    constexpr float kStreetZ = -8.5f;  // Between the lanes, clear from wall to wall of trees too.
    StartAtSpeed(PlayerUtilityScript::MaxSpeed);
    Keys().PressKey(Key::Shift);
    // Multiplying x by `side` folds both walls into one check: at the left wall, -63 * -1 gives
    // 63, within the allowed 62 to 64.
    for (const auto& [key, side] : {std::pair{Key::D, 1.0f}, {Key::A, -1.0f}}) {
        PutPlayerAt({side * 30, 0, kStreetZ});
        Keys().PressKey(key);
        for (int jump = 0; jump < 4; ++jump) HoldKey(Key::Space, 0.3f);
        Keys().ReleaseKey(key);
        EXPECT_NEAR(Player().Position().x * side, kWallX - 1, 1);

        // The blow comes from a metre nearer the middle of the town, so it throws the player at
        // the wall.
        The<PlayerHitReaction>().OnHitByEnemy(Player().Position() - kRight * side);
        RunFor(1.8f);
        EXPECT_NEAR(Player().Position().x * side, kWallX - 1, 1);
        EXPECT_NEAR(Player().Position().y, 0, 0.05);
    }
}

TEST_F(Movement, APlayerWhoFallsOutOfTheWorldComesHomeWithTheCamera) {
    StartIn(scenes::kDayLevel);
    const Vec3 home = Player().Position();
    PutPlayerAt({500, -2, 0});
    ASSERT_TRUE(RunUntil([&] { return Near(Player().Position(), home, 0.1f); }, 3));
    Step();
    EXPECT_TRUE(Near(Named("MainCamera").Position(), home, 12));
}

TEST_F(Movement, AKnockedDownPlayerLiesStillAndDoesNothing) {
    StartIn(scenes::kDayLevel);
    PutPlayerAt(kOpenSquare);
    // W is never released. Lying still therefore shows that input is ignored, and the run forward
    // at the end shows that it counts again.
    Keys().PressKey(Key::W);
    RunFor(0.3f);
    The<PlayerHitReaction>().OnHitByEnemy(Player().Position() + kForward);
    RunFor(0.3f);

    const Vec3 lying = Player().Position();
    for (const Key key : {Key::Space, Key::R, Key::Digit1}) HoldKey(key, 0.3f);
    EXPECT_TRUE(Near(Player().Position(), lying, 0.01f));
    EXPECT_EQ(Player().Get<Animator>()->StateName(content::PeopleGraphs::kFallLayer), "Blow");
    EXPECT_FALSE(log.Has("TryPickUp called"));
    EXPECT_FALSE(The<PlayerActionMaster>().hasBaseBallBat);

    RunFor(1);
    EXPECT_GT(Player().Position().z, lying.z + 3);
    EXPECT_EQ(Player().Get<Animator>()->StateName(content::PeopleGraphs::kFallLayer), "Standing");
}

}  // namespace
}  // namespace test
