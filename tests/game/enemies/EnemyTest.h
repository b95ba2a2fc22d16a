#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "game/enemies/EnemyActionMaster.h"
#include "game/enemies/EnemyHitReaction.h"
#include "game/enemies/SmartEnemyAI.h"
#include "game/player/EnemyHitReceiver.h"
#include "game/player/PlayerTest.h"

namespace test {

/// Notes where each blow came from, and when.
class BlowLog final : public engine::Component, public game::EnemyHitReceiver {
public:
    std::vector<engine::Vec3> origins;
    std::vector<double> times;

    void OnHitByEnemy(engine::Vec3 hitFrom) override {
        origins.push_back(hitFrom);
        times.push_back(GetTime().now);
    }
};

/// A player who notes blows and does not fall, and enemies to put beside them.
class EnemyTest : public PlayerTest {
protected:
    EnemyTest() { Record().isTutotial = true; }

    /// Makes x -20..20, z -20..100 walkable, around a few pillars that break the mesh into many triangles.
    void AddMesh() {
        constexpr engine::Layer kGround{9};
        AddBlock({0, -0.5f, 40}, {41, 1, 121}).layer = kGround;
        for (const float z : {-14.0f, 30.0f, 70.0f}) {
            for (const float x : {-14.0f, 14.0f}) AddBlock({x, 2, z}, {1, 4, 1}).layer = kGround;
        }
        NewObject("NavMesh").Add<engine::NavMesh>().layers = {kGround};
    }

    /// It stands still, facing +z, and strikes only when told to.
    game::EnemyActionMaster& AddStriker(engine::Vec3 position) {
        engine::SceneObject& enemy = NewObject("Enemy", position);
        enemy.Add<engine::Animator>(BareLayers());
        auto& action = enemy.Add<game::EnemyActionMaster>();
        action.playerLayer = {game::layers::kPlayer};
        action.autoAttack = false;
        action.baseBallObj = enemy.AddChild("Bat");
        action.slapHandObj = enemy.AddChild("SlapHand");
        return action;
    }

    struct Rival {
        engine::SceneObject& object;
        game::EnemyActionMaster& action;
        engine::NavAgent& agent;
        game::EnemyHitReaction& reaction;
        game::SmartEnemyAI& patrol;
    };

    /// Without a mesh it stands still too.
    Rival AddRival(engine::Vec3 position) {
        auto& action = AddStriker(position);
        engine::SceneObject& object = action.Object();
        const Rival rival{object, action, object.Add<engine::NavAgent>(),
                          object.Add<game::EnemyHitReaction>(), object.Add<game::SmartEnemyAI>()};
        rival.reaction.agent = rival.agent;
        rival.reaction.animator = object.Get<engine::Animator>();
        return rival;
    }

    /// Steps until `done` holds, and returns the seconds that took; `limit` when it never did.
    float SecondsUntil(const std::function<bool()>& done, float limit = 30) {
        float seconds = 0;
        for (; seconds < limit; seconds += kFrame) {
            if (done()) return seconds;
            Step();
        }
        return limit;
    }

    BlowLog& blows = body.Add<BlowLog>();
};

}  // namespace test
