#include "soak/Referee.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/NumberText.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/level/GameManager.h"
#include "game/level/SceneNames.h"
#include "game/player/PlayerActionMaster.h"
#include "game/save/SaveManager.h"

namespace test {

using namespace engine;
using namespace game;

namespace {

constexpr long kCensusFrame = 2;  ///< The scene has started up, and nothing has been played yet.
constexpr long kFramesBetweenGizmitChecks = 5;
constexpr std::size_t kMostSoundsAtOnce = 12;
constexpr double kLongestWalkHome = 120;  ///< Seconds.

/// A part of a level that lies within its walls.
struct Ground {
    std::string_view scene;
    float halfWidth, nearZ, farZ;

    bool Holds(Vec3 at) const {
        return std::abs(at.x) <= halfWidth && at.z >= nearZ && at.z <= farZ && at.y > -0.7f && at.y < 15;
    }
};

constexpr Ground kGrounds[] = {{scenes::kDayLevel, 64, -62, 46},
                               {scenes::kDayLevel, 38, 46, 646},
                               {scenes::kFishingLevel, 48, -62, 2},
                               {scenes::kFishingLevel, 11, 2, 32}};

void CheckPlayer(const std::string& scene, Vec3 at) {
    const auto holds = [&](const Ground& ground) { return ground.scene == scene && ground.Holds(at); };
    EXPECT_TRUE(std::ranges::any_of(kGrounds, holds)) << "the player left the world at " << text::Vector(at);
}

/// Gizmits come and go with the save, and sounds with the last taps, so they are left out.
int CountObjects(const SceneObject& object) {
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

    Referee& referee;
    World& world;
};

void Referee::Watch(World& world) {
    world.AddSystem<Hook>(*this, world);
}

void Referee::OnFrame(World& world) {
    ++frames;
    if (scene != &world.SceneRoot()) {
        scene = world.SceneRoot();
        scenesSeen.insert(scene->name);
        framesInScene = 0;
        reservedSince.clear();
    }
    if (++framesInScene == kCensusFrame) CheckGrowth(world);

    if (SaveManager::Instance) {
        EXPECT_GE(CurrentSave().playerMoney, 0);
    }
    if (!GameManager::Instance || !GameManager::Instance->playerActionMaster) return;
    CheckPlayer(scene->name, GameManager::Instance->playerActionMaster->Object().Position());
    if (frames % kFramesBetweenGizmitChecks == 0) CheckGizmits(world);
}

/// Something that is made on first use, such as a banner, may join later, but may not multiply.
void Referee::CheckGrowth(const World& world) {
    EXPECT_LE(world.PersistentRoot().GetAllInChildren<AudioSource>().size(), kMostSoundsAtOnce);
    Census census;
    for (const SceneObject* root : {&world.SceneRoot(), &world.PersistentRoot()}) {
        for (const auto& top : root->Children()) census[top->name] += CountObjects(*top);
    }
    for (const auto& [name, count] : census) {
        const int atFirst = firstCensus[scene->name].try_emplace(name, count).first->second;
        EXPECT_LE(count, atFirst) << name << " has grown since the first visit of " << scene->name;
    }
}

void Referee::CheckGizmits(const World& world) {
    std::set<const Gizmit*> held;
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
}

void Referee::CheckReservation(const BaseSlot& slot, double now) {
    if (slot.isFilled && !slot.currentGizmit) {
        const double since = reservedSince.try_emplace(&slot, now).first->second;
        EXPECT_LT(now - since, kLongestWalkHome) << slot.Object().name << " waits for a gizmit for good";
    } else {
        reservedSince.erase(&slot);
    }
}

}  // namespace test
