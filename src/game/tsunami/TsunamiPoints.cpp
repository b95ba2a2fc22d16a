/*
 * Takes each point through a cycle: a gizmit from the pool waits there until its time runs out or
 * it is picked up, and then the point cools down. Every point is stocked before the loop starts,
 * and from then on each is managed once a frame. Derived classes supply the stocking, the frame's
 * work and the length of the cooldown. Expiry and pickup both end in OnGizmitExpired, which frees
 * the point before it asks for the cooldown.
 */
#include "game/tsunami/TsunamiPoints.h"

#include "engine/core/Log.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Text.h"
#include "game/gizmits/Gizmit.h"
#include "game/tsunami/TurnToCamera.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSameSpot = 0.01f;  ///< Metres.

/// False once it has been taken, or has been through the pool to a lane or another point.
bool WaitsAt(const Gizmit& gizmit, Vec3 spot) {
    // The distance is needed as well, since a gizmit that the pool has sent elsewhere may again be
    // without an owner and not carried.
    return gizmit.owner == Gizmit::OwnerType::None && gizmit.state != Gizmit::GizmitState::Carried &&
           glm::distance(gizmit.Object().Position(), spot) < kSameSpot;
}

}  // namespace

void TsunamiPoints::AddPoint(const Ref<SceneObject>& transform) {
    if (!transform)
        log::Error("Point {} of '{}' has no transform and stays empty.", PointCount(), Object().name);
    points.emplace_back().transform = transform;
}

void TsunamiPoints::OnStart() {
    for (int index = 0; index < PointCount(); ++index) Stock(index);
    StartRoutine(ManageLoop());
}

Routine TsunamiPoints::ManageLoop() {
    while (true) {
        for (int index = 0; index < PointCount(); ++index) Manage(index, GetTime().delta);
        co_await NextFrame{};
    }
}

Text* TsunamiPoints::TimerText(int index) const {
    return index >= 0 && index < std::ssize(timerTexts) ? timerTexts[index].Get() : nullptr;
}

// A gizmit's stay.

const GizmitType* TsunamiPoints::PickType(const std::vector<GizmitType>& types) const {
    if (types.empty()) return nullptr;
    const GizmitType& type = types[GetRandom().IndexIn(types)];
    // There is no second draw: if one of four types lacks a template, a quarter of the draws give
    // nothing.
    return type.prefab ? &type : nullptr;
}

void TsunamiPoints::Release(int index, const GizmitType& type, const Pose& pose) {
    Gizmit* gizmit = SpawnFromPool(GetWorld(), type, pose);
    // The point has not been touched yet, so it stays as it was.
    if (!gizmit) return;

    Point& point = points[index];
    point.activeGizmit = gizmit;
    point.releasedAt = pose.position;
    // Points into the caller's list of types, which must therefore neither move nor shrink.
    point.lastSpawnedType = &type;
    point.busy = true;
    // The callback carries the gizmit as well as the index, so that OnGizmitExpired can tell when
    // the point has since moved on to another.
    gizmit->StartVisibilityTimer(static_cast<float>(gizmit->visibilityTime),
                                 {*this, [this, index, gizmit] { OnGizmitExpired(index, gizmit); }});
    FaceMainCamera(gizmit->Object());
}

void TsunamiPoints::FaceMainCamera(SceneObject& object) {
    TurnToCamera(object, cam);
}

void TsunamiPoints::OnGizmitExpired(int index, Gizmit* inst) {
    // Two nulls match too, which is how OnGizmitPickedUp frees a point whose gizmit has left it.
    if (!IsPoint(index) || points[index].activeGizmit != inst) return;
    DespawnGizmit(index);
    // The point is already empty and no longer busy, but lastSpawnedType still says what stood
    // here.
    points[index].cooldownTimer = BeginCooldown(index);
}

void TsunamiPoints::OnGizmitPickedUp(int spawnIndex) {
    if (!IsPoint(spawnIndex)) return;
    Point& point = points[spawnIndex];
    // Forgotten first, or DespawnGizmit would stop the timer of a gizmit that now belongs
    // elsewhere and return it to the pool.
    if (point.activeGizmit && !WaitsAt(*point.activeGizmit, point.releasedAt)) point.activeGizmit = nullptr;
    OnGizmitExpired(spawnIndex, point.activeGizmit.Get());
}

void TsunamiPoints::DespawnGizmit(int index) {
    Point& point = points[index];
    if (point.activeGizmit) {
        point.activeGizmit->StopVisibilityTimer();
        GetWorld().Use<Pool>().Return(point.activeGizmit->Object());
    }
    point.activeGizmit = nullptr;
    point.busy = false;
}

// Times.

RarityTiming TsunamiPoints::GetTiming(const GizmitType* type) const {
    const GizmitRarity rarity = type ? type->rarity : GizmitRarity::Common;
    const auto match = std::ranges::find(rarityTimings, rarity, &RarityTiming::rarity);
    // The first entry for a rarity wins, and a rarity without one uses the built-in times.
    return match == rarityTimings.end() ? RarityTiming::BuiltIn(rarity) : *match;
}

float TsunamiPoints::GetCooldown(const GizmitType* type) const {
    const RarityTiming timing = GetTiming(type);
    return Roll(timing.cooldownMin, timing.cooldownMax, defaultCooldown);
}

float TsunamiPoints::Roll(float low, float high, float fallback) const {
    const float seconds = GetRandom().Range(low, high);
    // Limits of 0 and 0 roll 0, for example, so GetCooldown then gives defaultCooldown.
    return seconds > 0 ? seconds : fallback;
}

}  // namespace game
