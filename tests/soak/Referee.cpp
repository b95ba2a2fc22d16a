/*
 * Checks the frames of a watched world against rules that must hold however the game is played.
 * Watch adds a Hook to the world, whose OnPresent calls OnFrame until the test has failed. OnFrame
 * keeps the time, notices a change of scene and then runs the checks, as far as the save, the
 * level and the player exist yet. The first census of each scene and the home last seen are kept
 * in the Referee and not in the world, so they can be compared across scenes and relaunches.
 */
#include "soak/Referee.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/NumberText.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/level/GameManager.h"
#include "game/level/SceneNames.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerHitReaction.h"
#include "game/save/SaveManager.h"

namespace test {

using namespace engine;
using namespace game;

namespace {

constexpr long kCensusFrame = 2;  ///< The scene has started up, and nothing has been played yet.
constexpr long kFramesBetweenGizmitChecks = 10;
constexpr std::size_t kMostSoundsAtOnce = 12;
constexpr double kLongestWalkHome = 30;  ///< Seconds.

/// A part of a level that lies within its walls.
struct Ground {
    std::string_view scene;
    float halfWidth, nearZ, farZ;

    bool Holds(Vec3 at) const {
        // The limits on height catch a player who falls through the floor or is flung into the
        // sky. A coordinate that is not a number fails its comparison and so counts as outside.
        return std::abs(at.x) <= halfWidth && at.z >= nearZ && at.z <= farZ && at.y > -0.7f && at.y < 15;
    }
};

// A level is a wide part and a narrower one that meet at a shared edge. In the day level x = 50 is
// inside at z = 40, but outside at z = 50, where the ground reaches only to 38 on either side.
constexpr Ground kGrounds[] = {{scenes::kDayLevel, 64, -62, 46},
                               {scenes::kDayLevel, 38, 46, 646},
                               {scenes::kFishingLevel, 48, -62, 2},
                               {scenes::kFishingLevel, 11, 2, 32}};

void CheckPlayer(const std::string& scene, Vec3 at) {
    // A scene without an entry in kGrounds has no ground at all, so a new level needs its own
    // here.
    const auto holds = [&](const Ground& ground) { return ground.scene == scene && ground.Holds(at); };
    EXPECT_TRUE(std::ranges::any_of(kGrounds, holds)) << "the player left the world at " << text::Vector(at);
}

void CheckHandItem(const PlayerActionMaster& hands) {
    // While the player is down, the flags and the objects in hand are not held to agree.
    if (!hands.playerhitReaction || hands.playerhitReaction->IsDown()) return;
    EXPECT_EQ(hands.BaseBallObj->IsActive(), hands.hasBaseBallBat);
    EXPECT_EQ(hands.slapHandObj->IsActive(), hands.hasslapHand);
}

/// Gizmits come and go with the save, and sounds with the last taps, so they are left out.
int CountObjects(const SceneObject& object) {
    // Returning here leaves out the whole branch, including whatever hangs below the gizmit or the
    // sound.
    if (object.Get<Gizmit>() || object.Get<AudioSource>()) return 0;
    int count = 1;
    for (const auto& child : object.Children()) count += CountObjects(*child);
    return count;
}

}  // namespace

class Referee::Hook final : public System {
public:
    Hook(Referee& referee, World& world) : referee(referee), world(world) {}

private:
    // One report says it all; the same in every later frame would bury it.
    void OnPresent() override {
        if (!testing::Test::HasFailure()) referee.OnFrame(world);
    }

    // Both are plain references, so the referee must stay where it is for as long as the world
    // runs.
    Referee& referee;
    World& world;
};

void Referee::Watch(World& world) {
    world.AddSystem<Hook>(*this, world);
}

void Referee::OnFrame(World& world) {
    // Unscaled time goes on when the game's own time is stopped, and it is counted before the
    // return for a paused world. The cap lets a long hitch count as no more than one longest
    // frame. The bot's deadlines in Approach rest on this sum.
    seconds += std::min(world.GetTime().unscaledDelta, Time::kLongestFrame);
    if (scene != &world.SceneRoot()) {
        scene = world.SceneRoot();
        scenesSeen.insert(scene->name);
        framesInScene = 0;
        // The keys are addresses of slots in the old scene. A new slot could come to lie at the
        // same address and would inherit its waiting time.
        reservedSince.clear();
    }
    if (world.IsPaused()) return;
    // Paused frames are not counted, and the count meets the census frame once for each visit of a
    // scene.
    if (++framesInScene == kCensusFrame) CheckGrowth(world);

    if (SaveManager::Instance) {
        EXPECT_GE(CurrentSave().playerMoney, 0);
    }
    if (!GameManager::Instance) return;
    // Does not wait for the player, because the restored home is compared in frame 1 alone.
    CheckHome();
    if (!GameManager::Instance->playerActionMaster) return;
    CheckPlayer(scene->name, GameManager::Instance->playerActionMaster->Object().Position());
    CheckHandItem(*GameManager::Instance->playerActionMaster);
    if (framesInScene % kFramesBetweenGizmitChecks == 0) CheckGizmits(world);
}

/// Something that is made on first use, such as a banner, may join later, but may not multiply.
void Referee::CheckGrowth(const World& world) {
    EXPECT_LE(world.PersistentRoot().GetAllInChildren<AudioSource>().size(), kMostSoundsAtOnce);
    Census census;
    for (const SceneObject* root : {&world.SceneRoot(), &world.PersistentRoot()}) {
        // Objects of the same name are added up, so a second copy at the top level shows as
        // growth.
        for (const auto& top : root->Children()) census[top->name] += CountObjects(*top);
    }
    for (const auto& [name, count] : census) {
        // try_emplace stores the count when a name is new to the scene and otherwise gives back
        // the stored one. A banner first seen with 4 objects on the third visit may have 4 or
        // fewer later, while 5 fail.
        const int atFirst = firstCensus[scene->name].try_emplace(name, count).first->second;
        EXPECT_LE(count, atFirst) << name << " has grown since the first visit of " << scene->name;
    }
}

void Referee::CheckGizmits(const World& world) {
    std::set<const Gizmit*> held;
    // For a gizmit in the hands the slot is null, so it must not name a slot any more. The set is
    // shared by hands and slots, which is how one held in both places is found.
    const auto checkHeld = [&](const Gizmit& gizmit, const SceneObject& holder, const BaseSlot* slot) {
        const auto which = [&] { return gizmit.displayName + " held by " + holder.name; };
        EXPECT_TRUE(held.insert(&gizmit).second) << which() << " is held twice";
        EXPECT_TRUE(gizmit.Object().IsActive()) << which() << " is in the pool too";
        EXPECT_TRUE(gizmit.Object().IsAtOrBelow(holder)) << which() << " is somewhere else";
        EXPECT_TRUE(gizmit.currentSlot == slot) << which() << " names another slot";
        EXPECT_FALSE(gizmit.IsWalkingLane()) << which() << " walks a lane";
    };

    const GameManager& manager = *GameManager::Instance;
    const PlayerActionMaster& hands = *manager.playerActionMaster;
    EXPECT_LE(hands.GetCarriedGizmitCount(), hands.carryCapacity);
    for (const auto& gizmit : hands.carriedGizmits) {
        // Ends the whole check, since the gizmit is dereferenced next.
        ASSERT_TRUE(gizmit) << "a carried gizmit was destroyed";
        checkHeld(*gizmit, hands.Object(), nullptr);
    }
    for (const auto& bases : {manager.playerBases, manager.enemyBases}) {
        for (const auto& base : *bases) {
            for (const auto& slot : base->slots) {
                EXPECT_GE(slot->storedCash, 0);
                if (slot->currentGizmit) checkHeld(*slot->currentGizmit, slot->Seat(), slot.Get());
                CheckReservation(*slot, world.GetTime().now);
            }
        }
    }
    // One with an owner but in no slot or hand can be neither picked up nor sold. Only a catch is like that.
    for (const Gizmit* gizmit : world.FindAll<Gizmit>()) {
        // Relies on the loops above having put each held gizmit into the set. Excused below are
        // one that has a slot assigned but is not in it yet, and one that is just being destroyed.
        const bool astray = gizmit->owner != Gizmit::OwnerType::None && !held.contains(gizmit);
        EXPECT_TRUE(!astray || gizmit->assignedSlot || gizmit->Object().IsBeingDestroyed())
            << gizmit->displayName << " is astray";
    }
}

/// Whatever way a level was left, the next one begins with the same home.
void Referee::CheckHome() {
    const auto& slots = GameManager::Instance->playerBases->front()->slots;
    // Slots not seen before get an empty name.
    lastHome.resize(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string name = slots[i]->currentGizmit ? slots[i]->currentGizmit->displayName : "";
        // The comparison must come before the name is overwritten. Every frame then records, so
        // lastHome ends up with the home as it was when the level was left.
        if (framesInScene == 1) {
            EXPECT_EQ(name, lastHome[i]) << "in slot " << i << " of the restored home";
        }
        lastHome[i] = name;
    }
}

void Referee::CheckReservation(const BaseSlot& slot, double now) {
    // A slot that is filled but has no gizmit is reserved for one on its way.
    if (slot.isFilled && !slot.currentGizmit) {
        // The first sighting is kept and later ones leave it as it is. A slot first seen waiting
        // at 100 passes at 129 and fails at 130, as the wait must stay below 30 seconds.
        const double since = reservedSince.try_emplace(&slot, now).first->second;
        EXPECT_LT(now - since, kLongestWalkHome) << slot.Object().name << " waits for its catch for good";
    } else {
        // Forgetting the slot lets its next reservation start from zero.
        reservedSince.erase(&slot);
    }
}

}  // namespace test
