#include "content/level/Lanes.h"

#include "content/Props.h"
#include "content/templates/GizmitTable.h"
#include "game/gizmits/GizmitSpawnDirector.h"
#include "game/gizmits/GizmitSpawner.h"

namespace content {
namespace {

game::GizmitSpawner& AddLane(Level& level, const SceneObject& site) {
    SceneObject& carpet = AddScenery(level.root, "lane", site.WorldPose());
    auto& lane = carpet.Add<game::GizmitSpawner>();
    lane.spawnPoint = Marker(carpet, "Start");
    lane.endPoint = Marker(carpet, "End");
    lane.gizmitTypes = GizmitTable::Of(level.root.GetWorld()).All();
    lane.freeMoveSpeed = 2.5f;
    lane.spawnInterval = 2.8f;
    // The count never comes down for gizmits that were picked up. Length, speed and interval keep
    // about eight on the carpet.
    lane.maxActiveGizmits = std::numeric_limits<std::int32_t>::max();
    lane.rarityLaneSettings = {{.rarity = game::GizmitRarity::Epic, .speedMultiplier = 1.2f}};
    return lane;
}

}  // namespace

void AddLanes(Level& level) {
    auto& director = level.root.AddChild("LaneDirector").Add<game::GizmitSpawnDirector>();
    director.spawnIntervalOverTime = {{{0, 0.7f}, {30, 1}, {600, 0.85f}}};  // Brisk while they are empty.
    director.laneIntervalMultipliers = {1, 1.15f};                          // So that they fall out of step.
    for (const SceneObject* site : Markers(level.land, "Lane")) {
        director.lanes.emplace_back(AddLane(level, *site));
    }
}

}  // namespace content
