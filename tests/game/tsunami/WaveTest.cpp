/*
 * Plays waves over a ten-metre track, from z 640 to 630, and watches them through the children of
 * the start object and the active flag of the warning. Sent objects are children of the start
 * until they arrive, so the child count tells how many are under way. Queued random values fix
 * speeds and pauses, so the expected times can be worked out by hand.
 */
#include "game/tsunami/TsunamiMover.h"
#include "support/WorldTest.h"

namespace {

using namespace engine;
using namespace game;

class WaveTest : public test::WorldTest {
protected:
    TsunamiMover& NewMover() {
        auto& mover = NewObject("Mover").Add<TsunamiMover>();
        mover.objectPrefabs = {{"Wave", [](SceneObject&) {}}};
        mover.startPoint = start;
        mover.endPoint = NewObject("End", {0, 0, 630});
        mover.warningImage = warning;
        return mover;
    }

    SceneObject& start = NewObject("Start", {0, 0, 640});
    SceneObject& warning = NewObject("Warning");
};

TEST_F(WaveTest, TheSlowestObjectHoldsBackTheNextWave) {
    const TsunamiMover& mover = NewMover();
    RunFor(9.9f);
    EXPECT_FALSE(warning.IsActive());
    EXPECT_EQ(start.ChildCount(), 0);

    random.next = {1, 0, 0, 0, 1, 0, 1};  // Three objects, at 1, 5 and 5 m/s.
    RunFor(1.1f);
    ASSERT_EQ(start.ChildCount(), 3);
    EXPECT_NEAR(start.Child(0)->Position().z, 639, 0.1f);
    EXPECT_NEAR(start.Child(1)->Position().z, 635, 0.2f);

    // This ends 19.8 s in. At 5 m/s the ten metres took 2 s, but at 1 m/s they take 10 s, so one
    // object is still about 0.2 m short.
    RunFor(8.8f);
    EXPECT_EQ(start.ChildCount(), 1);
    EXPECT_TRUE(warning.IsActive());
    EXPECT_FALSE(mover.AllObjectsFinishedMoving());

    random.next = {1, 0, 0, 0};  // The longest pause, then one slow object.
    RunFor(2);
    EXPECT_EQ(start.ChildCount(), 0);
    EXPECT_FALSE(warning.IsActive());
    RunFor(0.4f);
    EXPECT_EQ(start.ChildCount(), 1);
    EXPECT_TRUE(warning.IsActive());
}

TEST_F(WaveTest, AWaveThatStartsAtItsEndArrivesAtOnce) {
    TsunamiMover& mover = NewMover();
    mover.endPoint = start;
    RunFor(10.1f);
    EXPECT_TRUE(warning.IsActive());
    EXPECT_TRUE(mover.AllObjectsFinishedMoving());
    EXPECT_EQ(start.ChildCount(), 0);
}

TEST_F(WaveTest, DisablingTheMoverGivesUpItsObject) {
    // A Ref can still be asked after its object is gone; it then reads as false.
    const Ref<TsunamiMover> mover = NewMover();
    Step();
    mover->SetEnabled(false);
    Step();
    EXPECT_FALSE(mover);
}

TEST_F(WaveTest, AMoverWithoutTemplatesOrAnEndSaysSoOnceAndSendsNothing) {
    // Three movers, each lacking one thing: templates, a filled template, an end.
    NewMover().objectPrefabs.clear();
    NewMover().objectPrefabs.emplace_back();
    NewMover().endPoint = nullptr;
    RunFor(30);
    EXPECT_EQ(log.problems.size(), 3u);
    EXPECT_EQ(start.ChildCount(), 0);
    EXPECT_FALSE(warning.IsActive());
}

}  // namespace
