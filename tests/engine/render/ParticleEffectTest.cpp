/*
 * Runs one effect on one object in a stepped world and counts or places its particles after a
 * known time.
 */
#include "engine/render/ParticleEffect.h"

#include "support/WorldTest.h"

namespace engine {
namespace {

class ParticleEffectTest : public test::WorldTest {
protected:
    Ref<SceneObject> object = NewObject();
    ParticleEffect& effect = object->Add<ParticleEffect>();
};

TEST_F(ParticleEffectTest, BurstFallsInWorldSpaceThenDestroysItsObject) {
    effect.burst = 12;
    effect.speed = {0, 0};
    effect.gravity = 10;
    effect.lifetime = {1, 1};
    effect.destroyWhenFinished = true;
    random.next = {0.5f};
    Step();
    object->SetPosition({50, 0, 0});
    RunFor(0.5f);

    ASSERT_EQ(effect.Particles().size(), 12u);
    // Half of 10 times 0.5 squared is 1.25 down, and x stays 0 although the object has moved to
    // 50.
    EXPECT_TRUE(test::Near(effect.Particles()[0].position, {0, -1.25f, 0}, 0.1f));
    EXPECT_EQ(random.next.size(), 1u) << "looks must not use up the game's random numbers";
    RunFor(0.6f);
    EXPECT_FALSE(object);
}

TEST_F(ParticleEffectTest, EmitsAtItsRateOnlyWhileSwitchedOn) {
    effect.looping = true;
    effect.rate = 10;
    effect.lifetime = {9, 9};
    // At 10 a second, 2.04 s gives 20 particles; each lives for 9 s, so none is gone yet.
    RunFor(2.04f);
    EXPECT_EQ(effect.Particles().size(), 20u);

    effect.emissionEnabled = false;
    RunFor(10);
    EXPECT_TRUE(effect.Particles().empty());
    EXPECT_TRUE(effect.IsPlaying());
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, StartsAfreshWhenReused) {
    effect.burst = 5;
    Step();
    object->SetActive(false);
    object->SetActive(true);
    Step();
    // Five, not ten: the particles from before the switch-off are gone, and the burst comes again.
    EXPECT_EQ(effect.Particles().size(), 5u);
}

}  // namespace
}  // namespace engine
