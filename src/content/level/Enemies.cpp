#include "content/level/Enemies.h"

#include <fmt/core.h>

#include "content/Props.h"
#include "content/level/Goals.h"
#include "content/level/Warnings.h"
#include "content/templates/CharacterRig.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/bases/BaseController.h"
#include "game/enemies/EnemyActionMaster.h"
#include "game/enemies/EnemyGenerator.h"
#include "game/enemies/EnemyHitReaction.h"
#include "game/enemies/EnemyHordeBrain.h"
#include "game/enemies/MonsterChaserAI.h"
#include "game/enemies/SmartEnemyAI.h"
#include "game/level/GameManager.h"
#include "game/level/Layers.h"

namespace content {
namespace {

/// Ground on which patrol points may lie. The rest of the level is a place to catch one's breath.
struct Beat {
    const char* name;
    int area;
    Vec3 middle;
    Vec3 size;
};

/// The doors of the rival bases on either side of the town, and the far ends of the lanes. The middle of
/// the lanes and the way home are left to the player; it ends well short of the stalls, the stands and the
/// portal.
constexpr Beat kWestStreets{"WestStreets", 1, {-34, 0, -8}, {24, 1, 36}};
constexpr Beat kEastStreets{"EastStreets", 4, {34, 0, -8}, {24, 1, 36}};
/// Inside the home's gate, to one side of the way through it, out of reach of the slots and the spawn.
constexpr Beat kDoorstep{"Doorstep", 2, {-3, 0, -35.5f}, {2, 1, 3}};
/// It spares the first boxes, and lies across the way home from all the better ones.
constexpr Beat kTrail{"Trail", 3, {0, 0, 280}, {16, 1, 320}};

constexpr int kRivalCount = 6;
constexpr float kRunHalfWidth = 24;    ///< Metres.
constexpr float kPlayerRunSpeed = 15;  ///< Metres per second, before any upgrade.

// Metres per second.
constexpr float kMonsterWalk = 3.2f;
constexpr float kMonsterRun = 0.8f * kPlayerRunSpeed;
constexpr float kRunClipPace = 8.6f;

void MarkBeat(SceneObject& parent, const Beat& beat) {
    auto& area = parent.AddChild(beat.name, beat.middle).Add<NavArea>();
    area.area = beat.area;
    area.size = beat.size;
}

NavAgent& AddBody(SceneObject& enemy, float radius, float height) {
    enemy.layer = game::layers::kEnemy;
    enemy.Add<CapsuleCollider>(radius, height, kUp * (height / 2));
    auto& agent = enemy.Add<NavAgent>();
    agent.radius = radius;
    return agent;
}

game::EnemyActionMaster& AddStrike(SceneObject& enemy, float range) {
    auto& action = enemy.Add<game::EnemyActionMaster>();
    action.playerLayer = {game::layers::kPlayer};
    action.attackRange = range;
    action.autoAttack = false;
    return action;
}

std::shared_ptr<const AnimationGraph> MonsterGraph(const Model& model) {
    using G = AnimationGraph;
    const G::State move{.name = "Move",
                        .motions = {{&model.Clip("Idle"), 0},
                                    {&model.Clip("Walk"), kMonsterWalk / kMonsterRun},
                                    {&model.Clip("Run"), 1, kMonsterRun / kRunClipPace}},
                        .blendParameter = "Speed"};
    const G::Layer layer{.states = {move, G::Once("Hit", model.Clip("Hit"))},
                         .transitions = {{"Move", "Hit", G::Triggered("Hit"), 0.05f}, {"Hit", "Move"}}};
    return std::make_shared<G>(G{{layer}});
}

}  // namespace

void AddRival(SceneObject& parent, int index, game::BaseController& base, bool raidsHome) {
    const Pose start = base.Object().WorldPose();
    SceneObject& rival = parent.AddChild(fmt::format("Rival{}", index + 1), start.position, start.rotation);

    auto& reaction = rival.Add<game::EnemyHitReaction>();
    reaction.animator = AddRivalFigure(rival, index);
    reaction.animator->startPhase = static_cast<float>(index) / kRivalCount;
    reaction.agent = AddBody(rival, 0.5f, 2);

    auto& action = AddStrike(rival, 1.5f);  // Whoever walks by is safe; whoever runs into a rival is not.
    action.rotateTowardsTargetSpeed = 24;   // It must outdo the patrol's turn, which goes on during a strike.
    action.baseBallObj = AddHandItem(rival, "bat");
    action.slapHandObj = AddHandItem(rival, "slap_hand");

    auto& patrol = rival.Add<game::SmartEnemyAI>();
    patrol.enemyBase = base;
    patrol.runSpeed = 5.5f;
    const Beat& side = start.position.x < 0 ? kWestStreets : kEastStreets;
    patrol.navMeshAreaMask = MaskOfArea(side.area) | (raidsHome ? MaskOfArea(kDoorstep.area) : 0);
    if (raidsHome) patrol.patrolWaitTime = 0.3f;  // A call at the gate, not a watch over it.
    patrol.minPatrolDistance = 7;
    patrol.randomPatrolPoints = 200;  // Sets the number of draws, of which few fall on the streets.
}

void AddRivals(Level& level) {
    SceneObject& horde = level.root.AddChild("Horde");
    MarkBeat(horde, kWestStreets);
    MarkBeat(horde, kEastStreets);
    MarkBeat(horde, kDoorstep);
    // Long enough to get up, gather what fell and run.
    horde.Add<game::EnemyHordeBrain>().globalAttackDecisionInterval = 4.5f;

    SceneObject& rivals = horde.AddChild("Rivals");
    horde.Add<game::EnemyGenerator>().generatorParent = rivals;

    // Each base has a keeper. Those left over come from the richest bases, and the first of them also
    // calls at the player's home: one caller at the gate is a threat to watch for, two were a toll on it.
    const game::BaseList& bases = *level.manager.enemyBases;
    const int baseCount = static_cast<int>(bases.size());
    for (int i = 0; i < kRivalCount; ++i) {
        const bool extra = i >= baseCount;
        AddRival(rivals, i, *bases.at(extra ? baseCount - 1 - i % baseCount : i), i == baseCount);
    }
}

void AddMonster(Level& level) {
    MarkBeat(level.root, kTrail);

    const Pose lair = Marker(level.land, "Monster").WorldPose();
    SceneObject& monster = level.root.AddChild("ChaserMonster", lair.position, lair.rotation);
    AddModel(monster, "monster");
    monster.Add<Animator>(MonsterGraph(ModelNamed(monster, "monster")));
    AddBody(monster, 1.5f, 5);

    auto& chaser = monster.Add<game::MonsterChaserAI>();
    chaser.enemyActionMaster = AddStrike(monster, 4);
    chaser.attackRadius = 3.9f;
    chaser.postAttackIdleTime = 4.5f;  // The player lies for 1.7 s of it.
    chaser.walkSpeed = kMonsterWalk;
    chaser.runSpeed = kMonsterRun;
    chaser.accel = 80;
    chaser.minZ = Marker(level.land, "RunLine").Position().z;
    chaser.boundaryX = kRunHalfWidth;
    chaser.navMeshAreaMask = MaskOfArea(kTrail.area);
    chaser.minPatrolDistance = 12;
    chaser.randomPatrolPoints = 50;

    level.manager.WarningImage =
        AddWarning(level, "MonsterWarning", "icons/monster_warning", "Monster! Run!");
    AddMomentGoal(level, *level.manager.WarningImage, "icons/monster_warning",
                  "The monster is after you!\nRun back over the line");
}

}  // namespace content
