/*
 * Swings each weapon at a crate from one distance and several angles, and reads the hits from the
 * health the crate lost.
 */
#include "PlayTest.h"
#include "game/gizmits/GizmitBox.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using Swinging = PlayTest;

TEST_F(Swinging, EachWeaponHitsACrateInFrontExactlyOnceAndNoneBehind) {
    StartIn(scenes::kDayLevel);
    GizmitBox& crate = The<GizmitBox>();
    const auto damageOfSwing = [&](float yaw) {
        // The player stands 2.5 behind the crate and faces the way it faces, so a yaw of 0 looks
        // at it and 180 looks away.
        const Pose site = crate.Object().WorldPose();
        Player().SetWorldPose(
            {site.position - crate.Object().Forward() * 2.5f, site.rotation * AroundAxis(kUp, yaw)});
        // Refilled before each swing, so that a second hit would read as 20.
        crate.currentHealth = crate.maxHealth;
        Driver().TapKey(Key::F);
        RunFor(0.6f);
        return crate.maxHealth - crate.currentHealth;
    };

    for (const char* toggle : {"BatToggle", "SlapToggle", "WeaponToggle"}) {
        Tap(toggle);
        Step();
        for (const float yaw : {-45.0f, 0.0f, 45.0f})
            EXPECT_EQ(damageOfSwing(yaw), 10) << toggle << ' ' << yaw;
        EXPECT_EQ(damageOfSwing(180), 0) << toggle;
    }
}

}  // namespace
}  // namespace test
