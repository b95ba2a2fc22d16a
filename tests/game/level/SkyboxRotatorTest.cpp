/*
 * Checks that the sky turns one degree per second of game time: 359 plus 3 wraps to 2, and stopped
 * time adds nothing.
 */
#include "engine/render/Sky.h"
#include "game/level/SkyboxRotator.h"
#include "support/WorldTest.h"

namespace {

using SkyboxRotatorTest = test::WorldTest;

TEST_F(SkyboxRotatorTest, TurnsTheSkyOnGameTimeAndWraps) {
    NewObject().Add<game::SkyboxRotator>();
    Step();  // There is no sky yet.

    auto& sky = NewObject().Add<engine::Sky>();
    sky.rotation = 359;
    RunFor(3);
    world.SetTimeScale(0);
    RunFor(3);
    EXPECT_NEAR(sky.rotation, 2, 0.01f);
}

}  // namespace
