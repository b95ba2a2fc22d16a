/*
 * Plays the town level as a player would: gizmits are carried and stolen, cash is collected, gates
 * and portals are crossed and a crate is broken. Each test starts through StartInQuietTown, then
 * reaches the level's objects through the GameManager or by their type and acts on them by
 * walking, taps and keys. That start passes no save of its own, so progress goes from one start to
 * the next through the stored record, which a test can also fill beforehand with Store.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseLockController.h"
#include "game/bases/BaseSlot.h"
#include "game/bases/EnemyBaseLockController.h"
#include "game/gizmits/GizmitBox.h"
#include "game/gizmits/GizmitLook.h"
#include "game/level/GameManager.h"
#include "game/player/PickUpMark.h"
#include "game/player/PlayerActionMaster.h"
#include "play/PlayTest.h"
#include "support/DrawnTriangles.h"

namespace {

using namespace engine;
using namespace game;

class TownPlayTest : public test::PlayTest {
protected:
    /// Without the rivals, whose blows have tests of their own.
    void StartInQuietTown() {
        StartIn(scenes::kDayLevel);
        for (NavAgent* agent : GetWorld().FindAll<NavAgent>()) {
            // Gizmits move by a NavAgent too. They are spared, or there would be nothing left to
            // pick up.
            if (!agent->Object().Get<Gizmit>()) agent->Object().SetActive(false);
        }
    }

    static BaseController& Home() { return *GameManager::Instance->playerBases->at(0); }
    static BaseController& Den() { return *GameManager::Instance->enemyBases->at(0); }
    PlayerActionMaster& Hands() const { return The<PlayerActionMaster>(); }

    Gizmit& NearestFreeGizmit() const {
        // Free means without an owner. When there is none, at(0) throws, so a test has to let the
        // level run until the first has come.
        std::vector<Gizmit*> free = GetWorld().FindAll<Gizmit>();
        std::erase_if(free, [](const Gizmit* gizmit) { return gizmit->owner != Gizmit::OwnerType::None; });
        std::ranges::sort(free, {}, [&](const Gizmit* gizmit) {
            return glm::distance(gizmit->Object().Position(), Player().Position());
        });
        return *free.at(0);
    }

    void PlaceCarriedIn(BaseSlot& slot) {
        // Noted before the tap, so the slot is compared with what was carried there and not with
        // what the hands hold afterwards. The caller must have a gizmit in hand.
        const Ref<Gizmit> carried = Hands().carriedGizmit();
        ASSERT_TRUE(carried);
        ASSERT_TRUE(WalkTo(slot.Object()));
        Tap("Interact");
        ASSERT_EQ(slot.currentGizmit, carried);
    }

    /// Name and cash of every slot in the level.
    static std::vector<std::pair<std::string, int>> AllSlots() {
        std::vector<std::pair<std::string, int>> contents;
        for (const auto& bases : {GameManager::Instance->playerBases, GameManager::Instance->enemyBases}) {
            for (const auto& base : *bases) {
                for (const auto& slot : base->slots) {
                    // An empty slot is listed with an empty name instead of being left out, so
                    // that each place in the list means the same slot in two runs.
                    contents.emplace_back(slot->currentGizmit ? slot->currentGizmit->displayName : "",
                                          slot->storedCash);
                }
            }
        }
        return contents;
    }
};

TEST_F(TownPlayTest, WhatIsPickedUpStolenAndEarnedIsThereAfterTheNextStart) {
    StartInQuietTown();
    RunFor(8);
    ASSERT_TRUE(WalkTo(NearestFreeGizmit().Object()));
    Tap("PickUp");
    BaseSlot& first = *Home().slots[0];
    // An ASSERT inside a helper ends only that helper. This wrapper is what stops the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(PlaceCarriedIn(first));

    BaseSlot& robbed = *Den().slots[0];
    ASSERT_TRUE(WalkTo(robbed.Object()));
    // Kept from before the theft, since by the end the robbed slot is expected to hold another
    // gizmit.
    const Ref<Gizmit> loot = robbed.currentGizmit;
    Tap("Steal");
    ASSERT_NO_FATAL_FAILURE(PlaceCarriedIn(*Home().slots[1]));
    EXPECT_EQ(Home().slots[1]->currentGizmit, loot);
    EXPECT_EQ(loot->owner, Gizmit::OwnerType::Player);
    EXPECT_TRUE(test::Near(loot->Object().Scale(), kOne));
    EXPECT_TRUE(robbed.HoldsGizmit());

    EXPECT_EQ(Record().playerMoney, 0);
    // Nothing is paid out until the player comes back to the slot, so the cash earned since the
    // gizmit was placed is still waiting here.
    const int waiting = first.storedCash;
    ASSERT_GT(waiting, 0);
    ASSERT_TRUE(WalkTo(first.Object()));
    // At least, not exactly, because the slot can go on earning during the walk.
    EXPECT_GE(Record().playerMoney, waiting);
    RunFor(2);

    // Names and waiting cash are compared together, so the restart may neither lose a gizmit nor
    // add or drop any cash.
    const auto slots = AllSlots();
    const std::int64_t balance = Record().playerMoney;
    StartInQuietTown();
    EXPECT_EQ(AllSlots(), slots);
    EXPECT_EQ(Record().playerMoney, balance);
    EXPECT_EQ(log.problems, std::vector<std::string>{});
}

/// What a press takes is what the picture marked. A touch lands on the picture it was made on, so it takes
/// that one though another gizmit comes nearer before the press reaches the game; the key looks again.
TEST_F(TownPlayTest, APickUpTakesTheMarkedGizmitWhoseLabelsLeadTheOthers) {
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "by key" : "by touch");
        StartInQuietTown();
        std::vector<Gizmit*> free;
        // Three gizmits without an owner are needed: one to be marked and two to compare it with.
        ASSERT_TRUE(RunUntil([&] {
            free = GetWorld().FindAll<Gizmit>();
            std::erase_if(free,
                          [](const Gizmit* gizmit) { return gizmit->owner != Gizmit::OwnerType::None; });
            return free.size() >= 3;
        }));
        const Vec3 at = Player().Position();
        // At distances of 1.2, 2.0 and 2.5 the first is clearly the nearest.
        free[0]->Object().SetPosition(at + kForward * 1.2f);
        free[1]->Object().SetPosition(at + kRight * 2.0f);
        free[2]->Object().SetPosition(at - kRight * 2.5f);
        Step(2);

        const auto& mark = The<PickUpMark>();
        ASSERT_EQ(mark.Marked(), free[0]);
        ASSERT_TRUE(mark.ring->IsActiveInHierarchy());
        // Compared on the ground only, so the height at which the ring lies does not matter.
        EXPECT_LT(glm::distance(Flattened(mark.ring->Position()), Flattened(free[0]->Object().Position())),
                  0.01f);
        const auto labels = [](const Gizmit* gizmit) { return gizmit->Object().Get<GizmitLook>()->labels; };
        // The marked gizmit's labels are both larger and drawn over those of the others.
        EXPECT_GT(labels(free[0])->LocalScale().x, labels(free[1])->LocalScale().x);
        EXPECT_GT(labels(free[0])->Get<Canvas>()->sortOrder, labels(free[2])->Get<Canvas>()->sortOrder);

        Input& input = GetWorld().Use<Input>();
        if (byKey) {
            // Pressed and released between two steps, so the game sees the whole press in the next
            // one.
            input.PressKey(Key::E);
            input.ReleaseKey(Key::E);
        } else {
            // At 0.5 this gizmit is now nearer than the marked one at 1.2. No step runs before the
            // press, so the picture on the screen still belongs to free[0].
            free[1]->Object().SetPosition(at + kRight * 0.5f);
            const Vec2 button =
                GetWorld().Use<Ui>().ScreenBoxOf(*Driver().FindOnScreen("PickUp")).value().Centre();
            input.PressPointer(100, button);
            input.ReleasePointer(100, button);
        }
        Step();
        EXPECT_EQ(Hands().carriedGizmit(), free[0]);
        if (!byKey) {
            // With free[0] in the hands, the gizmit at 0.5 is the nearest of those left.
            EXPECT_EQ(mark.Marked(), free[1]) << "the next one in reach";
        }
    }
}

TEST_F(TownPlayTest, CashEarnedWhileThePlayerStandsOnThePadIsPaidAtTheNextStepAcrossIt) {
    GameSaveData save = ReturningPlayer();
    // The save puts a gizmit into the first slot, so that it earns from the start. It has to be
    // stored before the level loads.
    save.playerBases = {{.slots = {{.filled = true, .gizmitName = "Zestling", .owner = 1}}}};
    Store(save);
    StartInQuietTown();
    BaseSlot& slot = *Home().slots[0];
    ASSERT_TRUE(WalkTo(slot.Object(), 0.3f));
    RunFor(10);
    const int waiting = slot.storedCash;
    ASSERT_GT(waiting, 0);
    EXPECT_EQ(Record().playerMoney, 0) << "paid for standing still";

    ASSERT_TRUE(WalkTo(slot.Object().Position() + kRight, 0.3f));
    // Exactly what was waiting: the walk is a single unit long, and the slot is empty after it.
    EXPECT_EQ(Record().playerMoney, waiting);
    EXPECT_EQ(slot.storedCash, 0);
    EXPECT_TRUE(ScreenShows("+ $" + GameManager::FormatMoney(waiting)));

    // What comes in straight after waits a moment, so that the pop-up of the collection can be read.
    slot.storedCash = 1;
    ASSERT_TRUE(WalkTo(slot.Object().Position() - kRight, 0.3f));
    // The 1 put into the slot by hand is not paid yet, and the pop-up still shows the earlier sum.
    EXPECT_EQ(Record().playerMoney, waiting);
    EXPECT_TRUE(ScreenShows("+ $" + GameManager::FormatMoney(waiting)));
}

/// A jump against a base's low wall meets something drawn, wherever along it, up to where it is stopped.
TEST_F(TownPlayTest, WhatStopsThePlayerAtEachBasesWallIsDrawnToTheTop) {
    constexpr float kBelowTheTop = 0.15f;
    StartInQuietTown();
    std::vector<BaseController*> bases{&Home()};
    for (const auto& rival : *GameManager::Instance->enemyBases) bases.push_back(rival.Get());
    std::vector<test::Triangle> drawn;
    for (const BaseController* base : bases) {
        for (const auto& node : base->Object().Children()) {
            if (!node->name.starts_with("Solid_Barrier")) continue;
            // The node's scale is taken as half its size, so the wall reaches this far to either
            // side of its centre.
            const Vec3 half = node->LocalScale();
            // Only a long piece counts as a wall: half sizes of 2 and 0.3 pass, 0.5 and 0.4 do
            // not.
            if (std::max(half.x, half.z) < 2 * std::min(half.x, half.z)) continue;  // A post, in a tower.
            const bool alongX = half.x > half.z;
            const Vec3 length = alongX ? Vec3{half.x, 0, 0} : Vec3{0, 0, half.z};
            // Reaches 0.1 beyond each face, so that the probe passes right through the wall.
            const Vec3 across = alongX ? Vec3{0, 0, half.z + 0.1f} : Vec3{half.x + 0.1f, 0, 0};
            // A wall centred at 0.5 with a half height of 0.5 is probed at 0.85, just under its
            // top.
            const float height = node->LocalPosition().y + half.y - kBelowTheTop;
            // Gathered at the first wall's height and used for the others too, which counts on all
            // the walls being equally high.
            if (drawn.empty()) drawn = test::TrianglesAtHeight(GetWorld(), height);
            // The probes stop short of both ends. On a wall with a half length of 2 they run from
            // -1.8 to 1.8, 0.3 apart.
            for (float t = -0.9f; t <= 0.9f; t += 0.15f) {
                const Vec3 middle =
                    Vec3{node->LocalPosition().x, height, node->LocalPosition().z} + length * t;
                // The walls are laid out in the base's own space, so the probe is turned into
                // world space with the base, whichever way that faces.
                const Vec3 from = base->Object().ToWorld(middle - across);
                const Vec3 to = base->Object().ToWorld(middle + across);
                EXPECT_TRUE(test::CrossesAny(drawn, from, to))
                    << node->name << " of " << base->Object().name << " at " << t;
            }
        }
    }
}

TEST_F(TownPlayTest, TheHomesGateStopsRivalsButNotThePlayer) {
    StartInQuietTown();
    auto& lock = The<BaseLockController>();
    // The player starts inside the home, so that spot serves as the rival's goal. The other point
    // lies 6 in front of the gate.
    const Vec3 inside = Player().Position(), outside = lock.gateObject->ToWorld({0, 0, 6});
    ASSERT_TRUE(WalkTo(lock.Object()));
    ASSERT_TRUE(lock.IsLocked());
    // The player walks out while the gate is locked, which is the half of the rule that concerns
    // him.
    ASSERT_TRUE(WalkTo(outside));

    // The level's own rivals are switched off, so a bare agent takes their part.
    auto& rival = GetWorld().SceneRoot().AddChild("Rival", outside + kRight * 3.0f).Add<NavAgent>();
    Step();
    rival.SetDestination(inside);
    RunFor(10);
    // Outside this gate is the side of greater z, so after ten seconds the rival has still not
    // come through.
    EXPECT_GT(rival.Object().Position().z, lock.gateObject->Position().z);

    ASSERT_TRUE(RunUntil([&] { return !lock.IsLocked(); }, 30));
    // The rival was given no new goal. That it arrives now shows that only the lock held it.
    EXPECT_TRUE(RunUntil([&] { return glm::distance(rival.Object().Position(), inside) < 1; }));
}

TEST_F(TownPlayTest, ARivalsGateHoldsThePlayerOnlyWhileItIsLocked) {
    StartInQuietTown();
    auto& lock = *Den().Object().GetInChildren<EnemyBaseLockController>();
    const Vec3 outside = lock.gateObject->ToWorld({0, 0, 6});
    ASSERT_TRUE(WalkTo(Den().Object()));
    lock.ForceLock(4);
    // The same walk is tried twice. It fails under the forced lock and succeeds once that has run
    // out, so nothing but the gate was in the way.
    EXPECT_FALSE(WalkTo(outside, 1, 3));
    EXPECT_TRUE(WalkTo(outside, 1, 3));
}

TEST_F(TownPlayTest, ThreeSwingsBreakACrateAndItsGizmitCanBeTaken) {
    StartInQuietTown();
    auto& crate = The<GizmitBox>();
    ASSERT_TRUE(WalkTo({0, 0, crate.Object().Position().z}));  // Up the street, clear of the stalls.
    ASSERT_TRUE(WalkTo(crate.Object(), 1.8f));
    EXPECT_EQ(crate.currentHealth, 30);
    Driver().TapKey(Key::Digit1);
    for (const float left : {20.0f, 10.0f, 0.0f}) {
        // The first wait lets the last swing finish, the second lets the new blow land before the
        // health is read. Each takes 10: 30, 20, 10, 0.
        RunFor(0.8f);
        Driver().TapKey(Key::F);
        RunFor(0.4f);
        EXPECT_EQ(crate.currentHealth, left);
    }
    Tap("PickUp");
    EXPECT_TRUE(Hands().IsCarrying());
}

TEST_F(TownPlayTest, ThePortalsLeadToTheRunAndBack) {
    StartInQuietTown();
    for (const auto& [from, to] : {std::pair{"PortalTown", "PortalRun"}, {"PortalRun", "PortalTown"}}) {
        ASSERT_TRUE(WalkTo(Named(from).ToWorld({0, 0, 6})));
        // `to` gets a copy of its own because not every compiler lets a lambda capture a
        // structured binding by name.
        const auto arrived = [&, to = to] {
            return glm::distance(Player().Position(), Named(to).Position()) < 15;
        };
        // Short walks with a check after each, because the portal moves the player in mid-walk and
        // a longer one would go on heading for the portal just left. The result is ignored for the
        // same reason.
        for (int tries = 0; tries < 20 && !arrived(); ++tries) std::ignore = WalkTo(Named(from), 0.1f, 0.1f);
        // After another second the player must still be at the far end and not have been sent
        // straight back.
        RunFor(1);
        ASSERT_TRUE(arrived()) << from;
    }
}

}  // namespace
