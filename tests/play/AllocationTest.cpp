/*
 * Counts heap allocations while the player runs, the camera turns and the enemies patrol, and
 * expects none once the buffers have grown. SetUp() first switches off whatever spawns, opens or
 * sends waves. A warm-up then precedes the measured run, and both drive the same Circle().
 */
#include "game/bases/EnemyBaseLockController.h"
#include "game/enemies/EnemyHordeBrain.h"
#include "game/gizmits/Gizmit.h"
#include "game/gizmits/GizmitSpawner.h"
#include "game/tsunami/TsunamiMover.h"
#include "game/tsunami/TsunamiPoints.h"
#include "play/AllocationCount.h"
#include "play/PlayTest.h"

namespace {

using namespace engine;
using namespace game;

class AllocationTest : public test::PlayTest {
protected:
    /// Without the things that come and go, which may take memory when they do.
    void SetUp() override {
        StartIn(scenes::kDayLevel);
        for (auto* spawner : GetWorld().FindAll<GizmitSpawner>()) spawner->SetEnabled(false);
        for (auto* points : GetWorld().FindAll<TsunamiPoints>()) points->Object().SetActive(false);
        for (auto* lock : GetWorld().FindAll<EnemyBaseLockController>()) lock->SetEnabled(false);
        for (auto* gizmit : GetWorld().FindAll<Gizmit>()) gizmit->Object().SetActive(false);
        The<TsunamiMover>().Object().SetActive(false);
        The<EnemyHordeBrain>().SetEnabled(false);
    }

    /// Runs in circles by dragging the camera round. Returns the allocations that the frames made.
    std::size_t Circle(int frames) {
        // The counter belongs to this thread and is never reset, so the difference is what counts.
        const std::size_t before = test::AllocationsSoFar();
        for (int frame = 0; frame < frames; ++frame) Driver().Move(finger, {7, 0});
        return test::AllocationsSoFar() - before;
    }

    PointerId finger = 0;
};

TEST_F(AllocationTest, WalkingTurningTheCameraAndPatrollingTakeNothingFromTheHeap) {
    ASSERT_TRUE(WalkTo({0, 0, 10}));
    finger = Driver().Press("CameraDrag");
    GetWorld().Use<Input>().PressKey(Key::W);
    Circle(250);  // Buffers grow to their size.
    // Guards the zero expected below, which a dead counter would give as well.
    ASSERT_GT(test::AllocationsSoFar(), 0u) << "The counter does not work.";

    // The vectors are filled before the measured frames, so their own memory is not counted.
    const std::vector<const SceneObject*> movers{&Player(), &Named("MainCamera"), &Named("Rival1"),
                                                 &Named("ChaserMonster")};
    std::vector<Vec3> before;
    for (const SceneObject* mover : movers) before.push_back(mover->Position());

    EXPECT_EQ(Circle(750), 0u);
    // Shows that everyone really moved; a scene at rest would also allocate nothing.
    for (std::size_t i = 0; i < movers.size(); ++i) {
        EXPECT_GT(glm::distance(movers[i]->Position(), before[i]), 0.1f) << movers[i]->name;
    }
}

}  // namespace
