#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"
#include "engine/scene/System.h"

namespace engine {

class BodyMover;
class ColliderSet;
class ContactTracker;

struct CastHit {
    Collider* collider;  ///< Never none.
    float distance;      ///< How far the ray, or the sphere's centre, got.
    Vec3 point;
    Vec3 normal;
};

/// Moves bodies, reports contacts and answers queries. Reach it with `GetWorld().Use<Physics>()`.
/// Queries see every enabled collider where its transform is now.
class Physics final : public System {
public:
    Vec3 gravity{0, -9.81f, 0};  ///< Metres per second squared.

    explicit Physics(World& world);
    ~Physics() override;

    /// Whether two layers block each other and have trigger contacts; at first all do. Set it up
    /// before the colliders meet. Queries go by their own masks alone.
    void SetLayersCollide(Layer a, Layer b, bool collide);
    /// Marks a layer whose colliders only queries find: they stop no body, touch no trigger, and cost the
    /// steps nothing however many there are. Queries find them through an index, so that many that stand
    /// still cost little. Set it up before such colliders are enabled.
    void SetQueriedOnly(Layer layer);

    /// The colliders, triggers too, that touch a sphere, in the order they were enabled.
    /// The list is overwritten by the next call.
    const std::vector<Collider*>& OverlapSphere(Vec3 center, float radius,
                                                LayerMask layers = LayerMask::All());

    /// The nearest hit. Casts ignore triggers and whatever they start inside; `direction` may have
    /// any length, and a zero one hits nothing.
    std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                   LayerMask layers = LayerMask::All());
    std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                      LayerMask layers = LayerMask::All());

private:
    friend class Collider;
    friend class RigidBody;

    void OnFixedStepBegin() override;
    void OnFixedStep(float dt) override;
    void OnFixedStepsDone(float fraction) override;

    void MeasureTravel(float dt);
    ColliderSet& SetFor(Layer layer) { return queriedOnlyLayers.Contains(layer) ? *queriedOnly : *colliders; }
    /// Both sets, the queried-only colliders after the others.
    template <class Visit>
    void ForEachIn(const AlignedBox& region, LayerMask layers, bool withTriggers, Visit visit);

    World& world;
    std::unique_ptr<ColliderSet> colliders;
    std::unique_ptr<ColliderSet> queriedOnly;  ///< Kept apart, so that the steps never walk them.
    LayerMask queriedOnlyLayers;
    std::unique_ptr<BodyMover> mover;
    std::unique_ptr<ContactTracker> contacts;
    std::vector<Collider*> overlaps;
    double lastStepFrameStart = 0;  ///< Game time at the start of the frame that ran the last step.
};

}  // namespace engine
