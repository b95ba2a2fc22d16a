/*
 * Tests how a world runs its objects: the order of their moments, game time, scene loads, pauses
 * and quitting, component lookup, parenting, routines, delayed calls and the pool. Witness is the
 * main tool, a component that writes its moments as name.moment into a diary shared by the
 * witnesses of a test, so one string comparison checks both what happened and in which order.
 * TakeDiary reads and empties the diary; LivingWitness returns a witness whose first frame is over
 * and leaves the diary empty.
 */
#include "support/WorldTest.h"

#include "engine/scene/Pool.h"

namespace engine {
namespace {

using test::Near;

/// Writes each of its moments into a shared diary.
class Witness final : public Component {
public:
    std::function<void()> onCreate = [] {};
    std::function<void()> onNews = [] {};  ///< Of a pause, its end, or the quit.
    int fixedSteps = 0;
    // Stays -1 until the first update, which tells it from a frame of length 0.
    float lastFrameTime = -1;

    explicit Witness(std::string& diary) : diary(diary) {}

private:
    void Note(const char* moment) { diary += Object().name + "." + moment + " "; }

    void OnCreate() override {
        Note("create");
        onCreate();
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate(float) override { ++fixedSteps; }
    void OnUpdate(float dt) override {
        Note("update");
        lastFrameTime = dt;
    }
    void OnLateUpdate(float) override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool paused) override {
        Note(paused ? "pause" : "resume");
        onNews();
    }
    void OnAppFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnAppQuit() override {
        Note("quit");
        onNews();
    }

    std::string& diary;
};

// A base of its own, placed before WorldTest, so that the string is made before the world and
// outlives it: witnesses hold a reference to it and may still write while the world is taken down.
struct Diary {
    std::string diary;
};

struct SceneTest : Diary, test::WorldTest {
    Witness& Watch(SceneObject& object) { return object.Add<Witness>(diary); }
    std::string TakeDiary() { return std::exchange(diary, {}); }

    Witness& LivingWitness(std::string name) {
        Witness& witness = Watch(NewObject(std::move(name)));
        Step();
        diary.clear();
        return witness;
    }
};

TEST_F(SceneTest, AnObjectLivesThroughItsMomentsInOrder) {
    Ref<SceneObject> a, hidden;
    world.RegisterScene("Scene", [&](SceneObject& root) {
        a = root.AddChild("a");
        // The hook is set after the component is added, which works because OnCreate waits until
        // the whole scene has been built.
        Watch(*a).onCreate = [&] { EXPECT_TRUE(hidden) << "the scene is whole by now"; };
        Watch(a->AddChild("b"));
        hidden = root.AddChild("c");
        Watch(*hidden);
        hidden->SetActive(false);
    });
    world.LoadScene("Scene");
    // Both creates come before the first enable, and the parent before its child; c is inactive
    // and hears nothing yet.
    EXPECT_EQ(TakeDiary(), "a.create b.create a.enable b.enable ");
    Step();
    EXPECT_EQ(TakeDiary(), "a.start b.start a.update b.update a.late b.late ");
    EXPECT_EQ(world.FindAll<Witness>().size(), 2u);
    EXPECT_EQ(world.FindAll<Witness>(Search::IncludeInactive).size(), 3u);

    hidden->SetActive(true);
    hidden->SetActive(false);
    // Created on its first activation; there is no start, since no frame came between.
    EXPECT_EQ(TakeDiary(), "c.create c.enable c.disable ");

    // Takes effect at the end of the next frame: until then the reference holds, and the object is
    // still updated.
    a->Destroy();
    EXPECT_TRUE(a);
    Step();
    EXPECT_TRUE(TakeDiary().ends_with("b.late a.disable b.disable a.destroy b.destroy "));
    EXPECT_FALSE(a);
}

TEST_F(SceneTest, FixedStepsFollowGameTimeWhichIsScaledAndCapped) {
    Witness& witness = LivingWitness("a");
    // LivingWitness does not reset fixedSteps, so the five include any step of its first frame.
    world.Step(0.11f);
    EXPECT_EQ(witness.fixedSteps, 5);
    world.SetTimeScale(0);
    world.Step(0.1f);
    EXPECT_EQ(witness.fixedSteps, 5);
    EXPECT_EQ(witness.lastFrameTime, 0);
    world.SetTimeScale(1);
    world.Step(60);
    EXPECT_EQ(witness.lastFrameTime, Time::kLongestFrame);
}

TEST_F(SceneTest, SceneLoadsKeepRunLongObjectsAndRefuseUnknownNames) {
    Ref<SceneObject> kept;
    world.RegisterScene("Boot", [&](SceneObject& root) {
        SceneObject& object = root.AddChild("keeper");
        Watch(object).onCreate = [&] {
            // The first load has set kept, so the keeper of the second load removes itself while
            // it is being created.
            if (kept) return object.Destroy();
            kept = object;
            object.KeepAcrossScenes();
        };
    });
    world.LoadScene("Boot");
    const Ref<SceneObject> local = NewObject();
    world.LoadScene("Nowhere");
    EXPECT_TRUE(log.Has("no scene named 'Nowhere'"));

    // The old scene lives through the next frame and is replaced at the end of the one after.
    world.LoadSceneInBackground("Boot");
    Step();
    EXPECT_TRUE(local);
    diary.clear();
    Step();
    EXPECT_FALSE(local);
    EXPECT_TRUE(kept);
    EXPECT_EQ(TakeDiary(), "keeper.update keeper.late keeper.create keeper.destroy ");
}

TEST_F(SceneTest, ACoverPausesLikeAPhoneAndQuitTellsEveryoneFirst) {
    LivingWitness("a");
    const double before = world.GetTime().now;
    // Cover and background overlap, yet blur and pause are each told once, and the step taken
    // meanwhile does not move game time on.
    world.SetCovered(true);
    world.SetInBackground(true);
    Step();
    world.SetInBackground(false);
    world.SetCovered(false);
    EXPECT_EQ(TakeDiary(), "a.blur a.pause a.resume a.focus ");
    EXPECT_EQ(world.GetTime().now, before);

    LivingWitness("b");
    world.Quit();
    EXPECT_EQ(TakeDiary(), "a.quit b.quit a.disable b.disable a.destroy b.destroy ");
}

TEST_F(SceneTest, ACoverThatFollowsAResumeAtOnceIsTheLastThingThatAnyoneHears) {
    Witness& first = LivingWitness("a");
    LivingWitness("b");
    world.SetInBackground(true);
    diary.clear();
    // The hook runs again on the pause that it causes, where covering a covered world must change
    // nothing. Witness b is spared the resume, which is out of date by the time its turn would
    // come.
    first.onNews = [&] { world.SetCovered(true); };
    world.SetInBackground(false);
    EXPECT_EQ(TakeDiary(), "a.resume a.blur b.blur a.pause b.pause ");
}

TEST_F(SceneTest, ASceneAskedForBetweenFramesDoesNotDestroyThoseStillToBeTold) {
    world.RegisterScene("Next", [](SceneObject&) {});
    // Called while a is being told and b is still waiting. The switch must hold off until the next
    // step, and one asked for during Quit must not come between the quits.
    LivingWitness("a").onNews = [&] { world.LoadScene("Next"); };
    LivingWitness("b");
    world.SetCovered(true);
    world.SetCovered(false);
    EXPECT_EQ(TakeDiary(), "a.blur b.blur a.pause b.pause a.resume b.resume a.focus b.focus ");
    Step();
    EXPECT_EQ(world.SceneName(), "Next");

    LivingWitness("c").onNews = [&] { world.LoadScene("Next"); };
    LivingWitness("d");
    world.Quit();
    EXPECT_EQ(TakeDiary(), "c.quit d.quit c.disable d.disable c.destroy d.destroy ");
}

class Marker : public Component {};
class Flag final : public Marker {};
class Post final : public Component {};

TEST_F(SceneTest, AComponentIsFoundAsEachClassThatItIs) {
    SceneObject& object = NewObject();
    const Witness& witness = Watch(object);
    Flag& flag = object.Add<Flag>();
    const SceneObject& seen = object;

    EXPECT_EQ(seen.Get<Witness>(), &witness);
    EXPECT_EQ(seen.Get<const Witness>(), &witness);
    EXPECT_EQ(seen.Get<Flag>(), &flag);
    EXPECT_EQ(seen.Get<Marker>(), &flag);
    // Both components are a Component; the one added first is returned.
    EXPECT_EQ(seen.Get<Component>(), &witness);
    EXPECT_EQ(seen.Get<Post>(), nullptr);
    EXPECT_EQ(NewObject().Get<Flag>(), nullptr);
}

TEST_F(SceneTest, ReparentingKeepsWorldPoseAndSizeAndRefusesCycles) {
    SceneObject& parent = NewObject("parent", {10, 0, 0});
    parent.SetLocalRotation(FromEuler({0, 90, 0}));
    parent.SetLocalScale(2);
    // Two units along +x from a parent that is turned by 90 degrees and scaled by 2: turned back,
    // that is 2 forwards, and halved it is (0, 0, 1) in the parent's terms.
    SceneObject& child = NewObject("child", {12, 0, 0});
    child.SetParent(&parent);
    EXPECT_TRUE(Near(child.LocalPosition(), kForward));
    EXPECT_TRUE(Near(child.Forward(), kForward));
    EXPECT_TRUE(Near(child.Scale(), kOne));

    const auto version = child.Version();
    parent.SetPosition(kZero);
    EXPECT_NE(child.Version(), version);
    EXPECT_TRUE(Near(child.Position(), {2, 0, 0}));

    // Refused, as the child would become its own ancestor; the parent stays under the scene root.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), &world.SceneRoot());
}

// Counts once on start and then once a second, without end. The pointer does nothing but live in
// the routine's frame, so its use count shows when that frame has been destroyed.
Routine Count(int& count, std::shared_ptr<int> /*held*/ = nullptr) {
    for (;;) {
        ++count;
        co_await Seconds{1};
    }
}

Routine StopOwnObject(SceneObject& object, int& reached) {
    co_await NextFrame{};
    // Switching the object off does not cut the routine short at this point: it runs on to its
    // next wait and is not resumed from there.
    object.SetActive(false);
    reached = 1;
    co_await NextFrame{};
    reached = 2;
}

TEST_F(SceneTest, RoutinesRunAtOnceWaitInGameTimeAndStopWithTheirObject) {
    Witness& host = LivingWitness("a");
    int count = 0;
    const auto held = std::make_shared<int>();
    const RoutineHandle handle = host.StartRoutine(Count(count, held));
    EXPECT_EQ(count, 1);
    RunFor(0.98f);
    EXPECT_EQ(count, 1);
    Step();
    EXPECT_EQ(count, 2);

    int reached = 0;
    host.StartRoutine(StopOwnObject(host.Object(), reached));
    Step();
    EXPECT_EQ(held.use_count(), 1) << "a stopped routine lets go of its locals";
    // Started on an inactive object, so it does not run at all, and switching the object on later
    // does not bring it to life.
    host.StartRoutine(Count(count));
    host.Object().SetActive(true);
    RunFor(3);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();
}

TEST_F(SceneTest, DelayedCallsRepeatAreCancelledByNameAndEndWithTheirComponent) {
    Witness& host = LivingWitness("a");
    std::string calls;
    host.CallEvery("tick", 0.5f, 1, [&] { calls += "t"; });
    host.CallAfter("once", 1, [&] { calls += "o"; });
    host.CallAfter("never", 1, [&] { calls += "n"; });
    host.CancelCalls("never");
    RunFor(2);
    EXPECT_FALSE(host.IsCallPending("once"));
    host.Object().Destroy();
    RunFor(2);
    // The tick comes at 0.5 and 1.5, with the other call at 1 between them; the next would be at
    // 2.5, after the object is destroyed.
    EXPECT_EQ(calls, "tot");
}

TEST_F(SceneTest, ThePoolResetsPoseAndScaleKeepsFieldsAndForgivesMisuse) {
    Pool& pool = world.Use<Pool>();
    const Template source{"p", [&](SceneObject& object) {
                              object.SetLocalScale(2);
                              Watch(object);
                          }};
    const Ref<SceneObject> first = pool.Spawn(source, Pose{kUp});
    EXPECT_EQ(TakeDiary(), "p.create p.enable ");
    first->tag = "used";
    first->SetLocalScale(5);
    pool.ReturnAfter(*first, 1);
    pool.Return(*first);
    // A second return must not put the object in the pool twice, or the two spawns below would
    // share it.
    pool.Return(*first);

    EXPECT_EQ(pool.Spawn(source, Pose{kRight}), first.Get());
    const Ref<SceneObject> second = pool.Spawn(source, Pose{});
    EXPECT_NE(second, first);
    EXPECT_EQ(first->tag, "used");
    EXPECT_EQ(first->Position(), kRight);
    // The template's scale, not the 5 that was set in use; the tag, a plain field, is kept.
    EXPECT_EQ(first->LocalScale().x, 2);

    const Ref<SceneObject> stranger = NewObject();
    pool.Return(*stranger);
    pool.ReturnAfter(*second, 1);
    RunFor(2);
    EXPECT_FALSE(stranger);
    EXPECT_TRUE(first->IsActive()) << "the early return cancelled the delayed one";
    EXPECT_FALSE(second->IsActive());

    first->Destroy();
    // A destroyed object must not be handed out again: the first spawn below takes second, which
    // went back after its delay, and the next has to make a new object.
    pool.Return(*first);
    EXPECT_EQ(pool.Spawn(source, Pose{}), second.Get());
    EXPECT_NE(pool.Spawn(source, Pose{}), first.Get());
}

}  // namespace
}  // namespace engine
