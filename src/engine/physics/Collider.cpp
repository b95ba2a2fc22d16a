/*
 * Puts colliders into the physics sets while they are enabled, and works out their shape in the
 * world. The object's layer picks the set at enabling.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderSet.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace engine {

Collider& Collider::SetTrigger(bool value) {
    if (trigger == value) return *this;
    trigger = value;
    if (IsActiveAndEnabled()) {
        // Its contacts end, and those of the new kind begin.
        OnDisable();
        OnEnable();
    }
    return *this;
}

Shape Collider::WorldShape() const {
    const Vec3 scale = glm::abs(Object().Scale());
    const bool isCapsule = local.halfSize.y > 0;
    // A capsule's y scale stretches its length, not its radius: at scale (1, 3, 1) a radius of 0.5
    // stays 0.5, while a sphere's becomes 1.5.
    const float radiusScale = std::max({scale.x, scale.z, isCapsule ? 0 : scale.y});
    return {Object().ToWorld(local.center), Object().Rotation(), local.halfSize * scale,
            local.radius * radiusScale};
}

void Collider::OnEnable() {
    GetWorld().Use<Physics>().SetFor(Object().layer).Add(*this);
}

void Collider::OnDisable() {
    Physics& physics = GetWorld().Use<Physics>();
    // Both sets are asked, as the layer may have changed since it was added.
    physics.colliders->Remove(*this);
    physics.queriedOnly->Remove(*this);
}

void AddSolids(SceneObject& root) {
    // Size 2 is a half-size of 1, so a scale of (3, 1, 2) gives a box of 6 by 2 by 4.
    if (root.name.starts_with("Solid_")) root.Add<BoxCollider>(Vec3{2});
    for (const auto& child : root.Children()) AddSolids(*child);
}

}  // namespace engine
