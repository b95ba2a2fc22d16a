#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/gizmits/Gizmit.h"
#include "game/level/Tags.h"
#include "support/GameTest.h"

namespace test {

/// A game world with a level manager, and small gizmits and bases to put into it.
class TownTest : public GameTest {
protected:
    using Owner = game::Gizmit::OwnerType;
    using State = game::Gizmit::GizmitState;
    using Side = game::BaseController::OwnerType;
    using Rarity = game::GizmitRarity;

    /// A type whose template has an agent and the three labels, and none of the type's values.
    static game::GizmitType Type(std::string name, float weight = 1, Rarity rarity = Rarity::Common) {
        const engine::Template prefab{name, [](engine::SceneObject& object) {
                                          object.Add<engine::NavAgent>();
                                          auto& gizmit = object.Add<game::Gizmit>();
                                          engine::SceneObject& labels = object.AddChild("Labels");
                                          gizmit.nameText = labels.AddChild("Name").Add<engine::Text>();
                                          gizmit.timetovisible = labels.AddChild("Time").Add<engine::Text>();
                                          gizmit.incomeText = labels.AddChild("Income").Add<engine::Text>();
                                      }};
        return {.prefab = prefab, .displayName = std::move(name), .rarity = rarity, .weight = weight};
    }

    game::Gizmit& NewGizmit(const game::GizmitType& type = Type("Zestling")) {
        return *game::SpawnFromPool(world, type, {});
    }

    /// Its slots stand 10 m apart along x, the first at its own position, 20 m from the origin. It sleeps
    /// until the next frame or `world.WakeNewObjects()`.
    game::BaseController& NewBase(Side side, int slotCount) {
        auto& base = NewObject("Base", {0, 0, 20}).Add<game::BaseController>();
        base.baseOwner = side;
        for (int i = 0; i < slotCount; ++i) {
            engine::SceneObject& object = base.Object().AddChild(fmt::format("Slot{}", i), {10 * i, 0, 0});
            object.Add<engine::SphereCollider>(1.0f);
            object.Add<game::BaseSlot>().cashText = object.AddChild("Cash").Add<engine::Text>();
        }
        return base;
    }

    /// Walks a collider with that tag onto `place` and away again.
    void StepOn(const engine::Component& place, const char* tag = game::tags::kPlayer) {
        engine::SceneObject& visitor = NewObject("Visitor", place.Object().Position());
        visitor.tag = tag;
        visitor.Add<engine::SphereCollider>().SetTrigger();
        Step(2);
        visitor.SetActive(false);
        Step();
    }

    game::GameManager& manager = AddGameManager();
};

}  // namespace test
