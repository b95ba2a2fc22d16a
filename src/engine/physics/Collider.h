#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

/// Gives its object a solid or a trigger volume while it is enabled. It follows the object's pose,
/// scale and layer. Sizes are in the object's own space.
class Collider : public Component {
public:
    float friction = 0.6f;  ///< Multiplied by that of the ground a body stands on.

    /// A trigger stops nothing, and reports what touches it to each ContactListener of both objects.
    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool value = true);

    Shape WorldShape() const;
    AlignedBox Bounds() const { return WorldShape().Bounds(); }
    /// The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const { return WorldShape().ClosestPoint(point); }

protected:
    Collider(Vec3 center, Vec3 halfSize, float radius) : local{center, kNoRotation, halfSize, radius} {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Shape local;
    bool trigger = false;
};

class BoxCollider final : public Collider {
public:
    /// `size` is from face to face.
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : Collider(center, size * 0.5f, 0) {}
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = kZero) : Collider(center, kZero, radius) {}
};

/// Stands along its object's y axis.
class CapsuleCollider final : public Collider {
public:
    /// `height` is from tip to tip.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = kZero)
        : Collider(center, kUp * std::max(height * 0.5f - radius, 0.0f), radius) {}
};

/// Gives each object named "Solid_..." at or below `root` a box collider whose half-size is the
/// object's scale. That is how models carry their colliders.
void AddSolids(SceneObject& root);

}  // namespace engine
