/*
 * Runs the fixed step and answers queries over two sets of colliders. In a step each body advances
 * and hands over the contacts of its move, then the travel of the colliders is measured, and last
 * the tracker looks for triggers and reports. Queries gather candidates by bounding box, then test
 * the exact shapes.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BodyMover.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Metres per second. A collider whose transform moves faster has jumped, and met nothing on the way.
constexpr float kFastestGlide = 150;
/// Metres. Keeps the arithmetic of an endless cast finite.
constexpr float kLongestCast = 1e5f;

}  // namespace

Physics::Physics(World& world)
    : world(world),
      colliders(std::make_unique<ColliderSet>()),
      queriedOnly(std::make_unique<ColliderSet>(world.Transforms())),
      mover(std::make_unique<BodyMover>(*colliders)),
      contacts(std::make_unique<ContactTracker>(*colliders)) {}

// Defined here because destroying the members needs their full types, which the header only
// declares.
Physics::~Physics() = default;

void Physics::SetLayersCollide(Layer a, Layer b, bool collide) {
    colliders->SetLayersCollide(a, b, collide);
}

void Physics::SetQueriedOnly(Layer layer) {
    queriedOnlyLayers.Add(layer);
}

template <class Visit>
void Physics::ForEachIn(const AlignedBox& region, LayerMask layers, bool withTriggers, Visit visit) {
    const auto kinds = withTriggers ? ColliderSet::Kinds::SolidsAndTriggers : ColliderSet::Kinds::Solids;
    colliders->ForEachIn(region, layers, kinds, visit);
    if (layers.Shares(queriedOnlyLayers)) queriedOnly->ForEachIn(region, layers, kinds, visit);
}

const std::vector<Collider*>& Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    const Shape sphere{.center = center, .radius = radius};
    overlaps.clear();
    ForEachIn(sphere.Bounds(), layers, true, [&](const ColliderEntry& entry) {
        if (ShapesTouch(sphere, entry.shape)) overlaps.push_back(entry.collider);
    });
    return overlaps;
}

std::optional<CastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    return SphereCast(origin, 0, direction, maxDistance, layers);
}

std::optional<CastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                           LayerMask layers) {
    const Shape sphere{.center = origin, .radius = radius};
    direction = Normalized(direction);
    // Even an infinite distance becomes 100,000 m, so the swept region has finite corners.
    maxDistance = std::min(maxDistance, kLongestCast);

    std::optional<CastHit> nearest;
    const AlignedBox region = sphere.Bounds().Swept(direction * maxDistance);
    ForEachIn(region, layers, false, [&](const ColliderEntry& entry) {
        const auto hit = Sweep(sphere, direction, maxDistance, entry.shape);
        if (!hit) return;
        // Each hit shortens the cast for the colliders that follow. After hits at 8 m and 5 m, one
        // at 6 m is refused by Sweep, so the last hit kept is the nearest.
        maxDistance = hit->distance;
        // From the sphere's centre at the hit, back by the radius against the normal. A sphere of
        // radius 0.5 falling from a height of 3 onto a floor at 0 stops after 2.5 with its centre
        // at 0.5, which puts the point at 0.
        const Vec3 point = origin + direction * hit->distance - hit->normal * radius;
        nearest = CastHit{entry.collider, hit->distance, point, hit->normal};
    });
    return nearest;
}

void Physics::OnFixedStepBegin() {
    world.Use<Roster<RigidBody>>().ForEach([](RigidBody& body) { body.BeginStep(); });
}

void Physics::OnFixedStep(float dt) {
    world.Use<Roster<RigidBody>>().ForEach([&](RigidBody& body) {
        body.Advance(dt);
        const ColliderEntry* shape = body.Solid();
        if (!shape) return;
        // One mover serves all bodies, so its contacts are read before the next body advances. A
        // body without a shape has not used it and must not take over another's contacts.
        for (const auto& [solid, normal] : mover->Contacts()) contacts->AddCollision(*shape, *solid, normal);
    });
    // Must come before the search for triggers, which reads each entry's travel to find what was
    // passed on the way.
    MeasureTravel(dt);
    contacts->FindTriggerContacts();
    contacts->Report();
}

void Physics::OnFixedStepsDone(float fraction) {
    world.Use<Roster<RigidBody>>().ForEach([=](RigidBody& body) { body.Show(fraction); });
}

void Physics::MeasureTravel(float dt) {
    // Transforms are moved after a frame's fixed steps, so what shows now took the frames before this one.
    const double frameStart = world.GetTime().now - world.GetTime().delta;
    const auto elapsed = static_cast<float>(frameStart - std::exchange(lastStepFrameStart, frameStart));
    // A second step within one frame finds no time elapsed, so `dt` sets the limit: 3 m for a step
    // of 0.02 s. If the last step ran in a frame that began 0.1 s earlier, it is 15 m.
    const float longestGlide = kFastestGlide * std::max(elapsed, dt);

    for (ColliderEntry& entry : colliders->Entries()) {
        entry.Refresh();
        // An entry seen for the first time has no earlier centre and so has not travelled.
        const Vec3 way = entry.shape.center - entry.stepCenter.value_or(entry.shape.center);
        entry.travel = !entry.isOnBody && LengthSquared(way) <= longestGlide * longestGlide ? way : kZero;
        entry.stepCenter = entry.shape.center;
    }
    world.Use<Roster<RigidBody>>().ForEach([](RigidBody& body) {
        // Bodies report their own way, which includes slides made between steps but no teleports.
        // It is reset even without a shape, so that nothing piles up for later.
        const Vec3 way = std::exchange(body.travel, kZero);
        if (ColliderEntry* shape = body.Solid()) shape->travel = way;
    });
}

}  // namespace engine
