/*
 * Puts a lock pad into the player's or a rival's base, and a lock that decides by chance into a
 * rival's, then lets simulated time run. The results are read from the gate, the timer, the label,
 * the notices and the sounds. Both locks work for the base they hang below, so the helpers build a
 * base first. Random draws are scripted before the call or run that uses them.
 */
#include "engine/render/MeshRenderer.h"
#include "game/bases/BaseLockController.h"
#include "game/bases/EnemyBaseLockController.h"
#include "support/TownTest.h"

namespace {

using namespace engine;
using namespace game;

class LockTest : public test::TownTest {
protected:
    BaseLockController& NewPad(Side side) {
        SceneObject& object = NewBase(side, 0).Object().AddChild("Pad");
        object.Add<SphereCollider>();
        object.AddChild("Mesh").Add<MeshRenderer>();
        auto& pad = object.Add<BaseLockController>();
        pad.gateObject = NewObject("Gate");
        pad.label = NewLabel();
        Step();
        return pad;
    }

    // The list may name at most three rarities: the base has three slots, and a refused AssignSlot
    // would go unnoticed here.
    EnemyBaseLockController& NewRivalLock(std::initializer_list<Rarity> held) {
        BaseController& den = NewBase(Side::Enemy, 3);
        auto& lock = den.Object().AddChild("Lock").Add<EnemyBaseLockController>();
        lock.gateObject = NewObject("Gate");
        world.WakeNewObjects();
        for (const Rarity rarity : held) den.AssignSlot(NewGizmit(Type("Loot", 1, rarity)));
        return lock;
    }
};

TEST_F(LockTest, ThePadLocksTheHomeForThirtySeconds) {
    BaseLockController& pad = NewPad(Side::Player);
    StepOn(pad, "Enemy");
    EXPECT_FALSE(pad.gateObject->IsActive());

    StepOn(pad);
    EXPECT_TRUE(pad.gateObject->IsActive());
    EXPECT_EQ(pad.lockRenderer->tint, pad.lockedColor);
    EXPECT_EQ(Notice(), "Your base is locked for 30 seconds!");

    RunFor(10);
    manager.PauseButtonClicked();
    // The pause outlasts the full 30 s, so a countdown that ran on would have opened the gate.
    // With 10 s used up before it, 20 s must be left.
    RunFor(60);
    manager.ResumeButtonClicked();
    StepOn(pad);
    EXPECT_EQ(Notice(), "Your base is already locked!");
    EXPECT_EQ(Shown(pad.label), "Base locked for 20 seconds!");

    RunFor(20);
    EXPECT_FALSE(pad.gateObject->IsActive());
    EXPECT_EQ(pad.lockRenderer->tint, pad.unlockedColor);
    EXPECT_EQ(Notice(), "Your base is unlocked!");
    EXPECT_EQ(Shown(pad.label), "Lock your base");
    for (const char* sound : {"Lock", "Locked", "BaseUnlocked"}) EXPECT_EQ(sounds.Count(sound), 1) << sound;
}

TEST_F(LockTest, ARestoredLockIsSilentAndRunsOnFromItsTime) {
    BaseLockController& pad = NewPad(Side::Player);
    // Halves go to the even number, so 3.5 reads 4 but 2.5 reads 2, and a time too large for an
    // int stops at its maximum. The 2.5 s case has to stay last, because the runs below count down
    // from it: still locked after 2.4 s, open after 2.6 s.
    for (const auto& [seconds, text] : {std::pair{3.5f, "Base locked for 4 seconds"},
                                        {1e30f, "Base locked for 2147483647 seconds"},
                                        {2.5f, "Base locked for 2 seconds"}}) {
        pad.ApplyLoadedState(true, seconds);
        EXPECT_EQ(Shown(pad.label), text);
    }
    EXPECT_FALSE(Notice().starts_with("Your base"));
    RunFor(2.4f);
    EXPECT_TRUE(pad.IsLocked());
    RunFor(0.2f);
    EXPECT_EQ(Notice(), "Your base is unlocked!");
}

TEST_F(LockTest, APadInARivalsBaseNeitherReactsNorCountsDown) {
    BaseLockController& pad = NewPad(Side::Enemy);
    StepOn(pad);
    EXPECT_FALSE(pad.IsLocked());
    // The system can still lock a rival's pad, but the 1 s lock is held after 2 s and the label
    // stays empty.
    pad.LockBySystem(1);
    RunFor(2);
    EXPECT_TRUE(pad.IsLocked());
    EXPECT_EQ(Shown(pad.label), "");
}

TEST_F(LockTest, ARivalsChanceFollowsItsRarestGizmit) {
    // The draws close in on the chances: 40 % for Epic and 12 % for Rare, whatever else is held. A
    // cap of 10 cuts Epic's 40 to 10, so 0.101 fails. Common and an empty base have no chance, and
    // even a draw of 0 must not lock.
    const struct {
        std::initializer_list<Rarity> held;
        float cap;
        float draw;
        bool locks;
    } cases[] = {
        {{Rarity::Rare, Rarity::Epic, Rarity::Common}, 50, 0.399f, true},
        {{Rarity::Rare, Rarity::Epic}, 50, 0.4f, false},
        {{Rarity::Common, Rarity::Rare}, 50, 0.119f, true},
        {{Rarity::Rare}, 50, 0.121f, false},
        {{Rarity::Epic}, 10, 0.101f, false},
        {{Rarity::Common}, 50, 0, false},
        {{}, 50, 0, false},
    };
    for (const auto& c : cases) {
        EnemyBaseLockController& lock = NewRivalLock(c.held);
        lock.maxLockChance = c.cap;
        random.next = {c.draw};
        lock.EvaluateNow();
        EXPECT_EQ(lock.gateObject->IsActive(), c.locks) << "case " << &c - cases;
    }
}

TEST_F(LockTest, ARivalRollsEveryEightOpenSeconds) {
    EnemyBaseLockController& lock = NewRivalLock({Rarity::Epic});
    random.next = {0, 0};
    // The checks fall at 7.9, 8.1, 37.9, 38.2, 45.8 and 46.2 s. The roll at 8 s locks for 30 s,
    // and the next wait of 8 s starts only when the lock opens at 38 s.
    for (const auto& [seconds, locked] :
         {std::pair{7.9f, false}, {0.2f, true}, {29.8f, true}, {0.3f, false}, {7.6f, false}, {0.4f, true}}) {
        RunFor(seconds);
        EXPECT_EQ(lock.IsLocked(), locked) << "at " << world.GetTime().now;
    }

    // The lock from the second roll is still on, so a forced time replaces what is left of it.
    // Zero stands for the default of 30 s.
    lock.ForceLock(5);
    EXPECT_EQ(lock.lockTimer, 5);
    lock.ForceLock(0);
    EXPECT_EQ(lock.lockTimer, 30);
}

TEST_F(LockTest, ARivalsLockWithoutABaseSwitchesItselfOff) {
    auto& lock = NewObject().Add<EnemyBaseLockController>();
    Step();
    EXPECT_FALSE(lock.IsEnabled());
    EXPECT_TRUE(log.Has("No BaseController found in parent!"));
}

}  // namespace
