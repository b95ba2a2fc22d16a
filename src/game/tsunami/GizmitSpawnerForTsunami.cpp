/*
 * Keeps every point supplied with a gizmit, without a box in between. Manage drives each point by
 * its state: it shows the time of a present gizmit, frees the point once that is gone, counts the
 * cooldown down and then spawns anew. The label is written along the way, and lifeTimers shares
 * the index of the points.
 */
#include "game/tsunami/GizmitSpawnerForTsunami.h"

#include <fmt/core.h>

#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"
#include "game/gizmits/Gizmit.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kVisible = "VIS";
constexpr std::string_view kCoolingDown = "CD";

}  // namespace

void GizmitSpawnerForTsunami::OnCreate() {
    for (const auto& transform : spawnPoints) AddPoint(transform);
    // Sized after the points are added, as the other methods index it without a check.
    lifeTimers.resize(points.size());
}

void GizmitSpawnerForTsunami::SpawnGizmit(int index) {
    if (!IsPoint(index) || !points[index].transform) return;
    const GizmitType* type = PickType(gizmitTypes);
    if (!type) return;
    // Rolled before the release, so the label has a time to show in the frame of the spawn.
    lifeTimers[index] = GetLife(type);
    Release(index, *type, points[index].transform->WorldPose());
}

void GizmitSpawnerForTsunami::Manage(int index, float dt) {
    Point& point = points[index];
    if (point.busy && point.activeGizmit) {
        SetTimerText(index, static_cast<float>(point.activeGizmit->visibilityTime), kVisible);
    } else if (point.busy) {
        // Clearing the flag lets the next call go on to the cooldown branch.
        point.busy = false;
        lifeTimers[index] = 0;
    } else if (point.cooldownTimer > 0) {
        point.cooldownTimer -= dt;
        SetTimerText(index, point.cooldownTimer, kCoolingDown);
    } else {
        SpawnGizmit(index);
        SetTimerText(index, lifeTimers[index], kVisible);
    }
}

float GizmitSpawnerForTsunami::BeginCooldown(int index) {
    lifeTimers[index] = 0;
    return GetCooldown(points[index].lastSpawnedType);
}

float GizmitSpawnerForTsunami::GetLife(const GizmitType* type) const {
    const RarityTiming timing = GetTiming(type);
    return Roll(timing.lifeMin, timing.lifeMax, defaultLife);
}

void GizmitSpawnerForTsunami::SetTimerText(int index, float seconds, std::string_view label) const {
    if (Text* timer = TimerText(index)) {
        // The last cooldown step can fall below 0, which the label shows as zero.
        timer->SetText(fmt::format("{}: {}s", label, text::Fixed(std::max(seconds, 0.0f))));
    }
}

}  // namespace game
