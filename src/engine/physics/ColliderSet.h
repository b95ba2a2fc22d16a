#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Counts up with each collider that is enabled, so it also gives a repeatable order.
using ColliderId = std::uint64_t;

/// What physics knows about an enabled collider.
struct ColliderEntry {
    Collider* collider;
    const SceneObject* object;
    ColliderId id;
    bool isTrigger;
    bool isOnBody;

    Layer layer = Layer::Default;
    std::uint64_t version = 0;  ///< Of the transform that `shape` and `bounds` were taken from.
    AlignedBox bounds;
    Shape shape;

    bool changed = true;             ///< Its trigger contacts must be looked for again.
    std::optional<Vec3> stepCenter;  ///< Where the last step found it.
    Vec3 travel = kZero;             ///< The way it has come since, unless it jumped.

    /// Catches up with the object.
    void Refresh() { Refresh(object->Version()); }
    /// The same, with the object's version at hand.
    void Refresh(std::uint64_t objectVersion) {
        if (version == objectVersion && layer == object->layer) return;
        version = objectVersion;
        layer = object->layer;
        shape = collider->WorldShape();
        bounds = shape.Bounds();
        changed = true;
    }
};

/// The enabled colliders of a world, and which of them can meet.
///
/// Mostly a plain list: a query has to ask each transform whether it has moved, and then a tree would
/// save no more than one box test for each. Many colliders that seldom move are better indexed.
class ColliderSet {
public:
    /// A plain list.
    ColliderSet() = default;
    /// Indexed, for colliders of the world whose transforms `watch` watches.
    explicit ColliderSet(TransformWatch& watch);

    void Add(Collider& collider);
    void Remove(const Collider& collider);

    /// In order of id. Adding or removing a collider ends the span, and any pointer to an entry.
    std::span<ColliderEntry> Entries() { return entries; }
    ColliderEntry* Find(ColliderId id);

    void SetLayersCollide(Layer a, Layer b, bool collide);
    /// False for layers kept apart, and for a body and what it carries.
    bool CanMeet(const ColliderEntry& a, const ColliderEntry& b) const;

    enum class Kinds { Solids, SolidsAndTriggers };

    /// Calls `visit` with each entry whose present bounds overlap `region`.
    template <class Visit>
    void ForEachIn(const AlignedBox& region, LayerMask layers, Kinds kinds, Visit visit) {
        if (index) {
            for (const std::uint32_t i : index->Find(entries, region)) {
                ColliderEntry& entry = entries[i];
                if ((entry.isTrigger && kinds == Kinds::Solids) || !layers.Contains(entry.object->layer))
                    continue;
                visit(entry);
            }
            return;
        }
        // The colliders of one object lie side by side, and asking a deep object where it is costs.
        const SceneObject* last = nullptr;
        std::uint64_t lastVersion = 0;
        for (ColliderEntry& entry : entries) {
            if ((entry.isTrigger && kinds == Kinds::Solids) || !layers.Contains(entry.object->layer))
                continue;
            if (entry.object != last) {
                last = entry.object;
                lastVersion = last->Version();
            }
            entry.Refresh(lastVersion);
            if (entry.bounds.Overlaps(region)) visit(entry);
        }
    }

private:
    std::vector<ColliderEntry> entries;
    std::unique_ptr<ColliderIndex> index;
    std::array<std::bitset<32>, 32> keptApart;  ///< By layer and layer.
    ColliderId nextId = 0;
};

}  // namespace engine
