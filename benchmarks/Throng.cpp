/*
 * Makes a running level more crowded and checks that it stayed so. Multiply copies the gizmits and
 * rivals and speeds up the lanes; a Population counted before it and another counted later are
 * compared by IsAbout.
 */
#include "Throng.h"

#include "content/level/Enemies.h"
#include "content/templates/GizmitTable.h"
#include "engine/scene/World.h"
#include "game/enemies/EnemyHordeBrain.h"
#include "game/enemies/SmartEnemyAI.h"
#include "game/gizmits/Gizmit.h"
#include "game/gizmits/GizmitSpawner.h"

namespace bench {
namespace {

using namespace engine;

constexpr float kTurnover = 0.1f;
constexpr float kScatter = 3;  ///< Metres between a gizmit and its copies.

void AddCopy(const game::Gizmit& original) {
    World& world = original.GetWorld();
    Pose pose = original.Object().WorldPose();
    // A random direction on the level, so the copies stand on a circle around the original.
    pose.position += AroundAxis(kUp, world.GetRandom().Range(0.0f, 360.0f)) * kForward * kScatter;
    const game::GizmitType& type = *content::GizmitTable::Of(world).Named(original.displayName);
    game::Gizmit& copy = *game::SpawnFromPool(world, type, pose);
    if (original.IsWalkingLane()) copy.StartFreeMove(original.freeMoveTarget.Get(), original.freeMoveSpeed);
}

}  // namespace

Population Population::Of(const World& world) {
    return {static_cast<int>(world.FindAll<game::Gizmit>().size()),
            static_cast<int>(world.FindAll<game::SmartEnemyAI>().size())};
}

bool Population::IsAbout(int factor, const Population& usual) const {
    // With 40 gizmits usual and a factor of 10, about 360 to 440 will do, while rivals must match
    // exactly. If there are usually none, the ratio is not finite and the answer is false.
    const float growth = static_cast<float>(gizmits) / static_cast<float>(factor * usual.gizmits);
    return rivals == factor * usual.rivals && std::abs(growth - 1) <= kTurnover;
}

void Multiply(World& world, int factor) {
    for (const game::Gizmit* gizmit : world.FindAll<game::Gizmit>()) {
        for (int copy = 1; copy < factor; ++copy) AddCopy(*gizmit);
    }
    // Lanes must send gizmits faster too, or the crowd would thin out as the copies walk off.
    for (auto* lane : world.FindAll<game::GizmitSpawner>()) lane->spawnInterval /= static_cast<float>(factor);

    const std::vector<game::SmartEnemyAI*> rivals = world.FindAll<game::SmartEnemyAI>();
    // Numbers go on after the existing rivals: with 3 and a factor of 10, i runs from 3 to 29, and
    // each original is copied 9 times.
    for (std::size_t i = rivals.size(); i < rivals.size() * factor; ++i) {
        const game::SmartEnemyAI& original = *rivals[i % rivals.size()];
        content::AddRival(*original.Object().Parent(), static_cast<int>(i), *original.enemyBase,
                          original.navMeshAreaMask);
    }
    // The brain builds its units last, when all copies have been added and woken.
    world.WakeNewObjects();
    game::EnemyHordeBrain::Instance->BuildUnits();
}

}  // namespace bench
