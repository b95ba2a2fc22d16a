#pragma once

#include <vector>

#include "engine/physics/ColliderSet.h"

namespace engine {

/// Takes a round shape through the solid colliders.
///
/// It goes in strides much shorter than its radius, so it cannot get through anything, and after each
/// is pushed out of what it overlaps most deeply. That is always the true surface, never the hidden
/// edge where two boxes join, so seams cannot trip it.
class BodyMover {
public:
    struct Contact {
        const ColliderEntry* solid;
        Vec3 normal;  ///< Points at the moved shape.
    };

    explicit BodyMover(ColliderSet& colliders);

    /// How far `body` gets in `duration` seconds. `velocity` loses what runs into solids, and what
    /// the ground's friction takes.
    Vec3 Move(ColliderEntry& body, Vec3& velocity, float duration);

    /// What the last move ended up touching.
    const std::vector<Contact>& Contacts() const { return contacts; }

private:
    /// False when the shape is wedged, and still overlaps something.
    bool Settle();
    void PushOut(const Gap& gap, const ColliderEntry& solid);
    std::optional<Gap> GapTo(const ColliderEntry& solid, float within) const;

    ColliderSet& colliders;
    std::vector<const ColliderEntry*> nearby;
    std::vector<Contact> contacts;

    // The move under way.
    Shape shape;
    Vec3 motion = kZero;
    float friction = 0;
};

}  // namespace engine
