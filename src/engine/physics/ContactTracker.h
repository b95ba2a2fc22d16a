#pragma once

#include <utility>
#include <vector>

#include "engine/physics/ColliderSet.h"

namespace engine {

/// Remembers which colliders touch, and tells their listeners what changes from step to step.
class ContactTracker {
public:
    explicit ContactTracker(ColliderSet& colliders) : colliders(colliders) {}

    /// For this step; `normal` points at `body`.
    void AddCollision(const ColliderEntry& body, const ColliderEntry& solid, Vec3 normal);
    /// Adds this step's trigger contacts. Only pairs in which something has changed are tested.
    void FindTriggerContacts();
    /// Sends exits, then enters and stays, and ends the step.
    void Report();

private:
    enum class Moment { Enter, Stay, Exit };

    struct Contact {
        std::pair<ColliderId, ColliderId> ids;  ///< The lower first.
        Ref<Collider> first;
        Ref<Collider> second;
        std::optional<Vec3> normal;  ///< Points at `first`. None for a trigger contact.
    };

    void Add(const ColliderEntry& a, const ColliderEntry& b, std::optional<Vec3> normalAtA);
    void TestPair(const ColliderEntry& a, const ColliderEntry& b);
    static void Send(Moment moment, const Contact& contact);
    static void Tell(const Collider& receiver, Moment moment, Collider& other, std::optional<Vec3> normal);

    ColliderSet& colliders;
    std::vector<Contact> known;       ///< As the listeners have been told, in order of ids.
    std::vector<Contact> found;       ///< In this step.
    std::vector<ColliderId> passers;  ///< Went right through something, and must be tested once more.
    std::vector<std::pair<AlignedBox, const ColliderEntry*>>
        reaches;  ///< The room each took up in this step.
};

}  // namespace engine
