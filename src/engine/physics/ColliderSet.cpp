/*
 * Keeps the list of enabled colliders, sorted by id, and decides which pairs may touch. Where
 * there is an index, each change to the list must reset it, since it refers to entries by
 * position.
 */
#include "engine/physics/ColliderSet.h"

#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

bool Carries(const ColliderEntry& carrier, const ColliderEntry& load) {
    return carrier.isOnBody && load.object->IsAtOrBelow(*carrier.object);
}

std::size_t IndexOf(Layer layer) {
    return static_cast<std::size_t>(layer);
}

}  // namespace

ColliderSet::ColliderSet(TransformWatch& watch) : index(std::make_unique<ColliderIndex>(watch)) {}

void ColliderSet::Add(Collider& collider) {
    const SceneObject& object = collider.Object();
    // Ids only grow and new entries go last, which keeps the order that Find's binary search
    // needs. Whether the object has a body is noted here, once.
    entries.push_back(
        {&collider, &object, nextId++, collider.IsTrigger(), object.Get<RigidBody>() != nullptr});
    if (index) index->Reset();
}

void ColliderSet::Remove(const Collider& collider) {
    const auto gone =
        std::erase_if(entries, [&](const ColliderEntry& entry) { return entry.collider == &collider; });
    // A collider being disabled is removed from both physics sets, and the one that never held it
    // keeps its index.
    if (index && gone > 0) index->Reset();
}

ColliderEntry* ColliderSet::Find(ColliderId id) {
    const auto entry = std::ranges::lower_bound(entries, id, {}, &ColliderEntry::id);
    return entry != entries.end() && entry->id == id ? &*entry : nullptr;
}

void ColliderSet::SetLayersCollide(Layer a, Layer b, bool collide) {
    // Set both ways round, so CanMeet may look up a pair in either order.
    keptApart.at(IndexOf(a)).set(IndexOf(b), !collide);
    keptApart.at(IndexOf(b)).set(IndexOf(a), !collide);
}

bool ColliderSet::CanMeet(const ColliderEntry& a, const ColliderEntry& b) const {
    return a.object != b.object && !keptApart[IndexOf(a.object->layer)][IndexOf(b.object->layer)] &&
           !Carries(a, b) && !Carries(b, a);
}

}  // namespace engine
