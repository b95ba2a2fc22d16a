#include "content/level/Enemies.h"

#include <fmt/core.h>

#include <limits>

#include "content/Props.h"
#include "content/level/Goals.h"
#include "content/level/Warnings.h"
#include "content/templates/CharacterRig.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseLockController.h"
#include "game/enemies/EnemyActionMaster.h"
#include "game/enemies/EnemyGenerator.h"
#include "game/enemies/EnemyHitReaction.h"
#include "game/enemies/EnemyHordeBrain.h"
#include "game/enemies/MonsterChaserAI.h"
#include "game/enemies/SmartEnemyAI.h"
#include "game/gizmits/GizmitSpawner.h"
#include "game/level/GameManager.h"
#include "game/level/Layers.h"
#include "game/level/LevelPlaces.h"

namespace content {
namespace {

/// Ground on which patrol points may lie. The rest of the level is a place to catch one's breath.
struct Beat {
    const char* name;
    int area;
    Pose middle;
    Vec3 size;
};

// The areas of the beats.
constexpr int kWestStreets = 1;
constexpr int kDoorstep = 2;
constexpr int kEastStreets = 4;

/// Metres that a street's beat reaches beyond the doors and lane ends that it joins.
constexpr float kStreetReach = 3;

/// It spares the first boxes, and lies across the way home from all the better ones.
constexpr Beat kTrail{"Trail", 3, {{0, 0, 280}, kNoRotation}, {16, 1, 320}};

constexpr int kRivalCount = 6;
constexpr float kPlayerRunSpeed = 15;  ///< Metres per second, before any upgrade.

// Metres per second.
constexpr float kMonsterWalk = 3.2f;
constexpr float kMonsterRun = 0.8f * kPlayerRunSpeed;
constexpr float kRunClipPace = 8.6f;

void MarkBeat(SceneObject& parent, const Beat& beat) {
    auto& area = parent.AddChild(beat.name, beat.middle.position, beat.middle.rotation).Add<NavArea>();
    area.area = beat.area;
    area.size = beat.size;
}

/// The doors of the rival bases on one side of the town, and the ends of the lanes on that side, where
/// gizmits come and go. The middle of the lanes and the way home are left to the player.
Beat StreetsOn(const Level& level, float side, const char* name, int area) {
    std::vector<Vec3> places;
    for (const auto& base : *level.manager.enemyBases) places.push_back(base->EntryPosition());
    for (const auto* lane : level.root.GetAllInChildren<game::GizmitSpawner>()) {
        for (const auto& end : {lane->spawnPoint, lane->endPoint}) {
            if (end) places.push_back(end->Position());
        }
    }
    const float middle = level.home->Object().Position().x;
    Vec3 least{std::numeric_limits<float>::max()}, most{std::numeric_limits<float>::lowest()};
    for (const Vec3 place : places) {
        if ((place.x - middle) * side <= 0) continue;
        least = glm::min(least, place);
        most = glm::max(most, place);
    }
    const Vec3 reach{kStreetReach, 0, kStreetReach};
    return {name, area, {(least + most) / 2.0f, kNoRotation}, most - least + 2.0f * reach + kUp};
}

/// Inside the home's gate, to one side of the way through it, out of reach of the slots and the spawn.
Beat DoorstepOf(const Level& level) {
    const Pose gate = level.home->Object().GetInChildren<game::BaseLockController>()->gateObject->WorldPose();
    return {"Doorstep",
            kDoorstep,
            {gate.position + gate.rotation * Vec3{-3, 0, -1.5f}, gate.rotation},
            {2, 1, 3}};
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

void AddRival(SceneObject& parent, int index, game::BaseController& base, AreaMask beats) {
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
    patrol.navMeshAreaMask = beats;
    // A call at the gate, not a watch over it.
    if ((beats & MaskOfArea(kDoorstep)) != 0) patrol.patrolWaitTime = 0.3f;
    patrol.minPatrolDistance = 7;
    patrol.randomPatrolPoints = 200;  // Sets the number of draws, of which few fall on the streets.
}

void AddRivals(Level& level) {
    SceneObject& horde = level.root.AddChild("Horde");
    MarkBeat(horde, StreetsOn(level, -1, "WestStreets", kWestStreets));
    MarkBeat(horde, StreetsOn(level, 1, "EastStreets", kEastStreets));
    MarkBeat(horde, DoorstepOf(level));
    // Long enough to get up, gather what fell and run.
    horde.Add<game::EnemyHordeBrain>().globalAttackDecisionInterval = 4.5f;

    SceneObject& rivals = horde.AddChild("Rivals");
    horde.Add<game::EnemyGenerator>().generatorParent = rivals;

    // Each base has a keeper. Those left over come from the richest bases, and the first of them also
    // calls at the player's home: one caller at the gate is a threat to watch for, two were a toll on it.
    const game::BaseList& bases = *level.manager.enemyBases;
    const int baseCount = static_cast<int>(bases.size());
    const float middle = level.home->Object().Position().x;
    for (int i = 0; i < kRivalCount; ++i) {
        const bool extra = i >= baseCount;
        game::BaseController& base = *bases.at(extra ? baseCount - 1 - i % baseCount : i);
        const int streets = base.Object().Position().x < middle ? kWestStreets : kEastStreets;
        AddRival(rivals, i, base, MaskOfArea(streets) | (i == baseCount ? MaskOfArea(kDoorstep) : 0));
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
    const auto& places = *level.root.GetInChildren<game::LevelPlaces>();
    chaser.minZ = places.runLine->Position().z;
    chaser.boundaryX = places.runHalfWidth;
    chaser.navMeshAreaMask = MaskOfArea(kTrail.area);
    chaser.minPatrolDistance = 12;
    chaser.randomPatrolPoints = 50;

    level.manager.WarningImage =
        AddWarning(level, "MonsterWarning", "icons/monster_warning", "Monster! Run!");
    AddMomentGoal(level, *level.manager.WarningImage, "icons/monster_warning",
                  "The monster is after you!\nRun back over the line");
}

}  // namespace content
