#pragma once

#include <limits>

#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace game {

/// The nearest T that `accepts` agrees to, among those on or above a collider that touches the sphere.
/// The first of equal distances wins.
template <class T, class Accepts>
T* FindNearest(engine::World& world, engine::Vec3 center, float radius, engine::LayerMask layers,
               Accepts accepts) {
    T* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const engine::Collider* collider :
         world.Use<engine::Physics>().OverlapSphere(center, radius, layers)) {
        T* candidate = collider->Object().GetInParents<T>();
        if (!candidate || !accepts(*candidate)) continue;
        const float distance = glm::distance(center, candidate->Object().Position());
        if (distance >= least) continue;
        least = distance;
        nearest = candidate;
    }
    return nearest;
}

}  // namespace game
