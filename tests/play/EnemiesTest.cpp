/*
 * Plays the day level against the rivals and the monster: strikes, chases, gates, walls and a long
 * patrol. The enemies act on their own unless a test takes a part away: LetRivalsStrike() stops
 * the blows but lets rivals walk, MeetTheMonsterAt() removes the rivals altogether, and disabling
 * an AI leaves its agent to be steered by hand. Most checks read positions, where a larger z lies
 * further out on the trail and a smaller one nearer home.
 */
#include "PlayTest.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "game/ads/InterstitialAdsScheduler.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseLockController.h"
#include "game/bases/BaseSlot.h"
#include "game/enemies/EnemyActionMaster.h"
#include "game/enemies/EnemyHitReaction.h"
#include "game/enemies/MonsterChaserAI.h"
#include "game/enemies/SmartEnemyAI.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerHitReaction.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class Enemies : public PlayTest {
protected:
    Enemies() { StartIn(scenes::kDayLevel); }

    std::vector<SmartEnemyAI*> Rivals() const { return GetWorld().FindAll<SmartEnemyAI>(); }
    bool IsPlayerDown() const { return The<PlayerHitReaction>().IsDown(); }
    bool IsCarrying() const { return The<PlayerActionMaster>().IsCarrying(); }
    static BaseController& Home() { return *GameManager::Instance->playerBases->at(0); }

    void LetRivalsStrike(bool allowed) const {
        for (SmartEnemyAI* rival : Rivals()) rival->Object().Get<EnemyActionMaster>()->SetEnabled(allowed);
    }

    /// Takes a gizmit off a lane, unmolested.
    Gizmit& TakeAGizmit() {
        const auto walking = [&]() -> Gizmit* {
            for (Gizmit* gizmit : GetWorld().FindAll<Gizmit>()) {
                const Vec3 position = gizmit->Object().Position();
                if (gizmit->owner == Gizmit::OwnerType::None && std::abs(position.x) < 25 && position.z < 0) {
                    return gizmit;
                }
            }
            return nullptr;
        };
        // The rivals walk on but cannot strike, so the pick-up does not depend on who happens to
        // pass.
        LetRivalsStrike(false);
        EXPECT_TRUE(RunUntil(walking));
        // RunUntil() tells only whether one was found, so the lookup runs again to get it.
        Gizmit& gizmit = *walking();
        EXPECT_TRUE(WalkTo(gizmit.Object()));
        Tap("PickUp");
        EXPECT_TRUE(IsCarrying());
        LetRivalsStrike(true);
        return gizmit;
    }

    /// Leaves the monster as the only danger, at `z` on the trail.
    void MeetTheMonsterAt(float z) {
        for (SmartEnemyAI* rival : Rivals()) rival->Object().SetActive(false);
        // Warp moves the agent itself, so it sets off from the new place.
        The<MonsterChaserAI>().agent->Warp({0, 0, z});
    }
};

TEST_F(Enemies, ARivalsStrikeScattersTheGizmitWhichCanBePickedUpAgain) {
    Gizmit& gizmit = TakeAGizmit();
    ASSERT_TRUE(WalkTo(GameManager::Instance->enemyBases->front()->EntryPosition(), 2));  // Where rivals go.
    ASSERT_TRUE(RunUntil([&] { return IsPlayerDown(); }, 120));
    Step(2);
    EXPECT_TRUE(ScreenShows("A rival knocked you down!"));
    EXPECT_TRUE(ScreenShows("You dropped " + gizmit.displayName));
    ASSERT_TRUE(RunUntil([&] { return !IsPlayerDown(); }));
    EXPECT_FALSE(IsCarrying());
    // Near the floor, which shows that the gizmit has left the player's hands and come down.
    EXPECT_LT(gizmit.Object().Position().y, 0.5f);

    ASSERT_TRUE(WalkTo(gizmit.Object()));
    // Other things near the spot may change which button is offered, so whichever is showing gets
    // tapped.
    Tap(IsOnScreen("PickUp") ? "PickUp" : "Interact");
    EXPECT_EQ(The<PlayerActionMaster>().carriedGizmit(), &gizmit);
}

TEST_F(Enemies, ASwingDownsARivalWhoGetsUpAndWalksOn) {
    SceneObject& rival = Named("Rival1");
    const auto& reaction = *rival.Get<EnemyHitReaction>();
    // The rival could otherwise knock the player down before the swing.
    LetRivalsStrike(false);
    Tap("BatToggle");
    ASSERT_TRUE(WalkTo(rival, 1.5f));
    Driver().TapKey(Key::F);
    ASSERT_TRUE(RunUntil([&] { return reaction.IsDown(); }, 0.5f));

    RunFor(0.8f);
    const Vec3 lying = rival.Position();
    // The height of the head tells the pose: under 0.7 m the rival lies, above 1 m it stands
    // again.
    EXPECT_LT(rival.Find("Head")->Position().y, 0.7f);
    ASSERT_TRUE(RunUntil([&] { return !reaction.IsDown(); }, 1));
    // Getting up must not carry the rival back to where it was hit.
    EXPECT_TRUE(Near(rival.Position(), lying, 0.15f));
    EXPECT_GT(rival.Find("Head")->Position().y, 1);
    // Three metres within four seconds shows that the rival has taken up its walk again.
    EXPECT_TRUE(RunUntil([&] { return glm::distance(rival.Position(), lying) > 3; }, 4));
}

TEST_F(Enemies, SwingingIsNoShieldAgainstAStrike) {
    MeetTheMonsterAt(120);
    auto& monster = The<MonsterChaserAI>();
    monster.SetEnabled(false);
    // Disabling the AI does not clear the way the agent already has, and the monster must stay put
    // for the distance set below.
    monster.agent->ResetPath();
    Player().SetWorldPose({monster.Object().Position() - kForward * 3.5f});
    Tap("BatToggle");
    Driver().TapKey(Key::F);
    RunFor(0.04f);

    ASSERT_TRUE(monster.enemyActionMaster->TryAttack());  // It lands while the bat's hitbox is open.
    EXPECT_TRUE(RunUntil([&] { return IsPlayerDown(); }, 0.5f));
}

TEST_F(Enemies, TheMonsterChasesOnlyACarryingPlayerPastTheLine) {
    const auto chases = [&] { return IsOnScreen("MonsterWarning"); };
    const Vec3 line = Named("RunLine").Position();
    MeetTheMonsterAt(120);
    // Past the line but with empty hands; further down the player carries but stands short of the
    // line. Only both together may start the chase.
    ASSERT_TRUE(WalkTo(line + kForward * 5.0f));
    EXPECT_FALSE(RunUntil(chases, 1));

    TakeAGizmit();
    ASSERT_TRUE(WalkTo(line - kForward * 4.0f));
    EXPECT_FALSE(RunUntil(chases, 1));
    ASSERT_TRUE(WalkTo(line + kForward * 2.0f));
    EXPECT_TRUE(chases());
    EXPECT_TRUE(ScreenShows("The monster is after you"));
    // The way back over the line is drawn, and leads there.
    const SceneObject& beacon = Named("SafetyBeacon");
    ASSERT_TRUE(beacon.IsActiveInHierarchy());
    EXPECT_LT(beacon.Position().z, line.z);
    const auto drawn = DrawnWayToSafety();
    // The drawn way is a direction on the screen, so the way home is put on the screen too: from
    // the feet to a point one metre back.
    const auto feet = OnScreen(Player().Position()), back = OnScreen(Player().Position() - kForward);
    ASSERT_TRUE(drawn && feet && back);
    // For unit vectors a dot product of 0.9 is an angle of about 26 degrees, the most that the two
    // may differ.
    EXPECT_GT(glm::dot(*drawn, glm::normalize(*back - *feet)), 0.9f);

    ASSERT_TRUE(RunUntil([&] { return IsPlayerDown(); }, 20));
    Step(2);
    EXPECT_TRUE(ScreenShows("The monster knocked you down!"));
    EXPECT_TRUE(ScreenShows("You dropped"));
    RunFor(0.5f);
    EXPECT_FALSE(IsCarrying());
    EXPECT_FALSE(chases());
    EXPECT_FALSE(ScreenShows("The monster is after you"));
}

TEST_F(Enemies, TheMonsterCatchesWhoeverRunsAtItButCanBeRunAround) {
    MeetTheMonsterAt(100);
    TakeAGizmit();

    // It comes down the trail while the player runs out to one wall, and then across its path to the other.
    MeetTheMonsterAt(150);
    Player().SetPosition({0, 0, 225});
    // From one side at x -20 across to x 20, and then home along that side, which leaves the
    // middle to the monster.
    for (const Vec3 turn : {Vec3{-20, 0, 205}, {20, 0, 200}, {20, 0, 150}, {0, 0, 40}}) {
        ASSERT_TRUE(WalkTo(turn, 3));
    }
    ASSERT_TRUE(IsCarrying());

    RunFor(5);
    // The same start as before for both, so that the route alone makes the difference.
    MeetTheMonsterAt(150);
    Player().SetPosition({0, 0, 225});
    // Straight down the middle, through the place where the monster starts.
    ASSERT_TRUE(WalkTo({0, 0, 40}, 3));
    EXPECT_FALSE(IsCarrying());
}

TEST_F(Enemies, TheMonstersBulkPushesNobodyThroughAWallOrTheFloor) {
    constexpr float kWall = 24;
    auto& monster = The<MonsterChaserAI>();
    monster.SetEnabled(false);
    // With the AI off, the chase speed has to be set by hand for the push to be as hard as in a
    // real chase.
    monster.agent->speed = monster.runSpeed;
    // Offsets of 0, 0.3 and 1 m from the monster's path make it meet the player head-on and at a
    // slant.
    for (const float z : {95.0f, 95.3f, 96.0f}) {
        // The player stands 0.6 m from the wall at x 23.4, and the monster runs from x 14 towards
        // the wall itself, so there is hardly room to give way.
        Player().SetPosition({kWall - 0.6f, 0, z});
        monster.agent->Warp({kWall - 10, 0, 95});
        monster.agent->SetDestination({kWall, 0, 95});
        RunFor(2);
        EXPECT_LT(Player().Position().x, kWall) << z;
        EXPECT_GT(Player().Position().y, -0.1f) << z;
    }
}

TEST_F(Enemies, AShutGateKeepsARaiderOutOfTheHome) {
    const SceneObject& gate = *The<BaseLockController>().gateObject;
    ASSERT_TRUE(WalkTo(The<BaseLockController>().Object()));
    ASSERT_TRUE(gate.IsActive());

    SmartEnemyAI& raider = *Rivals().back();
    const auto isInside = [&] { return raider.Object().Position().z < gate.Position().z; };
    // With its AI off the raider keeps to this one goal and cannot choose another while the gate
    // is shut.
    raider.SetEnabled(false);
    raider.agent->SetDestination(Home().EntryPosition());
    EXPECT_FALSE(RunUntil(isInside, 25));
    // Once the gate opens the same raider walks in, which proves that it had a way and that the
    // gate was what stopped it.
    EXPECT_TRUE(RunUntil(isInside, 10));
}

TEST_F(Enemies, ASwingThrowsNoRivalThroughAShutGateOrAWall) {
    SceneObject& gate = *The<BaseLockController>().gateObject;
    ASSERT_TRUE(WalkTo(The<BaseLockController>().Object()));
    SmartEnemyAI& rival = *Rivals().back();
    rival.SetEnabled(false);
    rival.agent->ResetPath();

    // At 0 the rival stands before the gate, and 8 m aside it stands before the wall.
    for (const float aside : {0.0f, 8.0f}) {
        ASSERT_TRUE(rival.agent->Warp(gate.Position() + Vec3{aside, 0, 0.8f}));
        // The blow comes from further out, so it throws the rival towards the home, with 0.8 m to
        // go.
        rival.Object().Get<EnemyHitReaction>()->OnHit(rival.Object().Position() + kForward);
        const auto isInside = [&] { return rival.Object().Position().z < gate.Position().z; };
        EXPECT_FALSE(RunUntil(isInside, 2)) << aside;
    }
}

TEST_F(Enemies, InTenMinutesNoRivalSticksLeavesTheMeshOrComesWhereThePlayerRestsAndOneCallsAtTheHome) {
    std::vector<Vec3> havens{Player().Position(), Named("PortalTown").ToWorld(kForward * 9.0f)};
    for (const auto& slot : Home().slots) havens.push_back(slot->Object().Position());
    for (const Collider* collider : GetWorld().FindAll<Collider>()) {
        if (collider->Object().name.ends_with("Zone")) havens.push_back(collider->Object().Position());
    }
    // Two places and the slots are in the list already, so this asks for at least six zones. It
    // would fail if the names no longer matched and the search found too little.
    ASSERT_GT(havens.size(), Home().slots.size() + 7);
    The<InterstitialAdsScheduler>().Object().SetActive(false);  // Its offers would hold the rivals.

    const std::vector<SmartEnemyAI*> rivals = Rivals();
    ASSERT_EQ(rivals.size(), 6u);
    std::vector<Vec3> lastSeen(rivals.size());
    std::vector<float> standing(rivals.size());
    constexpr float kLook = 0.2f;
    std::vector<bool> calledAtHome(rivals.size());
    for (float time = 0; time < 600; time += kLook) {
        // Two steps of 0.1 s for each look, which makes about 3000 looks in the ten minutes.
        GetWorld().Step(kLook / 2);
        GetWorld().Step(kLook / 2);
        for (std::size_t i = 0; i < rivals.size(); ++i) {
            const Vec3 position = rivals[i]->Object().Position();
            ASSERT_TRUE(GetWorld().Use<Navigation>().SamplePosition(position, 0.1f)) << i << " at " << time;
            for (const Vec3 haven : havens) {
                ASSERT_FALSE(Near(position, haven, 4)) << i << " near " << haven.x << ", " << haven.z;
            }
            // The time grows while the rival stays within a metre of lastSeen, and lastSeen moves
            // only when that time is reset. A rival that shuffles about on one spot therefore
            // counts as standing too, and fails after about 30 looks, or 6 s.
            standing[i] = glm::distance(position, lastSeen[i]) < 1 ? standing[i] + kLook : 0;
            if (standing[i] == 0) lastSeen[i] = position;
            ASSERT_LT(standing[i], 6) << i << " at " << time;
            if (Near(position, Home().EntryPosition(), 3)) calledAtHome[i] = true;
        }
    }
    // Counts rivals and not visits: a rival that calls several times still counts once.
    EXPECT_EQ(std::ranges::count(calledAtHome, true), 1) << "rivals that came to the home's gate";
}

}  // namespace
}  // namespace test
