#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/level/Layers.h"
#include "game/level/Tags.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerHitReaction.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

namespace test {

/// A level with a floor at height 0 and a player on the origin, none of which has had a frame yet.
class PlayerTest : public GameTest {
protected:
    PlayerTest() {
        AddBlock({0, -0.5f, 0}, {400, 1, 400});
        body.tag = game::tags::kPlayer;
        body.layer = game::layers::kPlayer;
        body.Add<engine::CapsuleCollider>(0.5f, 2.0f, engine::kUp);
        player.gizmitLayer = {game::layers::kGizmit};
        player.gizmitHoldPoint = body.AddChild("Hold", engine::kUp * 2.0f);
        reaction.animator = animator;
    }

    engine::SceneObject& AddBlock(engine::Vec3 center, engine::Vec3 size) {
        engine::SceneObject& block = NewObject("Block", center);
        block.Add<engine::BoxCollider>(size);
        return block;
    }

    /// Layers without states: their weights can be read, and triggers stay set.
    static std::shared_ptr<engine::AnimationGraph> BareLayers() {
        auto graph = std::make_shared<engine::AnimationGraph>();
        graph->layers.resize(9, {.weight = 0});
        return graph;
    }

    game::GameManager& manager = AddGameManager();
    engine::SceneObject& body = NewObject("Player");
    engine::Animator& animator = body.Add<engine::Animator>(BareLayers());
    game::PlayerActionMaster& player = body.Add<game::PlayerActionMaster>();
    game::PlayerHitReaction& reaction = body.Add<game::PlayerHitReaction>();
    engine::Input& input = world.Use<engine::Input>();
    InputDriver driver{world};
};

}  // namespace test
