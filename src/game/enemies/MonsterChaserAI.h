#pragma once

#include "engine/scene/SceneObject.h"
#include "game/enemies/PatrolAgent.h"

namespace game {

class EnemyActionMaster;

/// Patrols its own ground, hunts a player who carries a gizmit past the chase line, strikes once and rests.
/// It is not one of the horde, and goes on during the enemies' pause.
class MonsterChaserAI final : public PatrolAgent {
public:
    enum class State { Idle = 0, Patrol = 1, Chase = 2, Cooldown = 3 };

    static constexpr float kChaseLine = 46;  ///< The player's z, in its parent's space.

    engine::Ref<engine::SceneObject> player;  ///< The level's player, when unset.
    engine::Ref<EnemyActionMaster> enemyActionMaster;

    // Patrol points keep to one side of the line x = boundaryX. A chase may cross it.
    engine::Ref<engine::SceneObject> boundaryRef;  ///< When set, the line follows its x.
    float boundaryX = 0;
    bool stayLeftSide = true;  ///< The side of smaller x.
    float sidePadding = 0.5f;  ///< Metres.

    float minZ = 1650;             ///< The monster never goes below it.
    float attackRadius = 2.2f;     ///< Metres.
    float postAttackIdleTime = 2;  ///< Seconds of rest after any chase.
    float walkSpeed = 3.5f;        ///< Metres per second.
    float runSpeed = 10;           ///< Metres per second.
    float accel = 200;             ///< Metres per second squared; half of it after a rest.

    State GetState() const { return state; }

private:
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnDisable() override { SetWarning(false); }

    void RefreshBoundary();
    void EnforceBoundary();
    engine::Vec3 RaisedToMinZ(engine::Vec3 point) const;
    engine::Vec3 ClampedToAllowedArea(engine::Vec3 point) const;
    void BuildPatrolPoints();
    void PickNextPatrolPoint();
    bool ShouldChasePlayer();

    void UpdateState(float dt);
    void UpdatePatrol(float dt);
    void UpdateChase();
    void UpdateAnimations();

    void Run();
    void StartChase();
    void StartCooldown();
    void ReturnToPatrol();
    static void SetWarning(bool active);

    State state = State::Idle;
    float idleTimer = 0;
};

}  // namespace game
