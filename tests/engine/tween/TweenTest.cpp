/*
 * Checks how tweens change scale and position over the frames the world runs, through easing,
 * delays, loops, time scale, early ends, restarts and cutscenes. Play starts a tween under an
 * owner, RunFor lets time pass and Size reads the result. The expected numbers rest on objects
 * starting at scale 1.
 */
#include "engine/tween/CutscenePlayer.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

struct TweenTest : test::WorldTest {
    SceneObject& object = NewObject();
    Tweens& tweens = world.Use<Tweens>();

    float Size() const { return object.LocalScale().x; }
    Tween Grow(float to, float seconds) { return ScaleTo(object, to, seconds).WithEase(Ease::Linear); }
};

TEST_F(TweenTest, EasesOutAfterItsDelayFromTheValueItFindsThen) {
    int completions = 0;
    tweens.Play(object, ScaleTo(object, 6, 1).WithDelay(1).OnComplete([&] { ++completions; }));
    RunFor(0.5f);
    object.SetLocalScale(2);
    RunFor(1);
    // Half a second into the tween, which starts from the 2 set during the delay: 2 + 4 * 0.75 =
    // 5, where a linear ease would give 4.
    EXPECT_NEAR(Size(), 5, 0.01f);
    RunFor(2);
    EXPECT_EQ(Size(), 6);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ASequencePlaysBackwardsAndItsDelayBelongsToEveryPass) {
    tweens.Play(object, Tween::Sequence()
                            .Append(Grow(3, 1))
                            .Append(Grow(2, 1))
                            .WithDelay(1)
                            .WithLoops(Tween::kEndless, LoopType::BackAndForth));
    // One pass lasts 3 seconds: the delay at 1, up to 3, down to 2. The second runs back through 3
    // to 1 and ends with the delay, and the third begins with it, hence 1 three times in a row.
    for (const float expected : {1, 3, 2, 3, 1, 1, 1, 3, 2}) {
        RunFor(1);
        EXPECT_NEAR(Size(), expected, 0.01f) << "at " << world.GetTime().now;
    }
}

TEST_F(TweenTest, ALongFrameSkipsNoStepAndCallsRepeatWithEachLoop) {
    int calls = 0;
    SceneObject& other = NewObject();
    tweens.Play(object, Tween::Sequence()
                            .Append(MoveTo(other, kUp, 0.01f))
                            .Append(Grow(2, 0.29f))
                            .InsertCall(0.05f, [&] { ++calls; })
                            .WithLoops(2));
    // This single frame passes the whole 0.01 s move and the call at 0.05 s; both must still take
    // effect.
    world.Step(0.16f);
    EXPECT_EQ(other.Position(), kUp);
    EXPECT_EQ(calls, 1);
    RunFor(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Size(), 2);
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveWhileTimeStandsStill) {
    SceneObject& other = NewObject();
    tweens.Play(object, Grow(2, 0.1f));
    tweens.Play(other, ScaleTo(other, 2, 0.1f).InUnscaledTime());
    world.SetTimeScale(0);
    RunFor(1);
    EXPECT_EQ(Size(), 1);
    EXPECT_EQ(other.LocalScale().x, 2);
}

TEST_F(TweenTest, EndsWithItsOwnerOrTargetAndCanBeKilledEitherWay) {
    SceneObject& mortal = NewObject();
    tweens.Play(mortal, Grow(3, 1));
    tweens.Play(object, MoveTo(mortal, kUp, 1));
    RunFor(0.48f);
    mortal.Destroy();
    // The growth acts on object but is owned by mortal, so it stops near 2 instead of reaching 3.
    // The move is the reverse case, a living owner with a dead target.
    RunFor(1);
    EXPECT_NEAR(Size(), 2, 0.01f);

    const TweenHandle left = tweens.Play(object, Grow(9, 1));
    left.Kill();
    tweens.Play(object, PunchScale(object, Vec3{0.5f}, 1, 10, 1));
    RunFor(0.1f);
    EXPECT_NEAR(Size(), 2.5f, 0.01f);
    // Completing a punch returns to the size it began from, 2, not to the 2.5 it had reached.
    tweens.KillOn(object, KillMode::Complete);
    RunFor(0.1f);
    EXPECT_NEAR(Size(), 2, 0.01f);
    left.Kill(KillMode::Complete);
}

TEST_F(TweenTest, AKeptTweenWaitsForItsIdAndRestartsAnyNumberOfTimes) {
    int completions = 0;
    tweens.Keep(object, "Open",
                ScaleFromTo(object, 0, 2, 0.2f).WithDelay(0.2f).OnComplete([&] { ++completions; }));
    RunFor(1);
    EXPECT_EQ(Size(), 1);
    for (const int round : {1, 2}) {
        tweens.Restart("Open");
        RunFor(0.1f);
        // The start value 0 already shows during the 0.2 s delay.
        EXPECT_EQ(Size(), 0);
        RunFor(0.5f);
        EXPECT_EQ(Size(), 2);
        EXPECT_EQ(completions, round);
    }
}

TEST_F(TweenTest, ACutsceneReportsOneStopWhetherPlayedOutOrSkipped) {
    int stops = 0;
    auto& player = object.Add<CutscenePlayer>();
    player.timeline.Append(Grow(2, 1));
    player.onStopped.Add(object, [&] { ++stops; });
    player.Play();
    RunFor(1.1f);
    // The 1 s timeline has played out and reported its stop, so this call must add none.
    player.Stop();
    EXPECT_EQ(stops, 1);

    player.Play();
    RunFor(0.5f);
    player.Stop();
    RunFor(1);
    EXPECT_EQ(stops, 2);
}

}  // namespace
}  // namespace engine
