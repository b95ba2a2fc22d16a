#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct ColliderEntry;

/// Moves its object under gravity and forces. It never tips over, slides along walls, rides up ramps
/// and kerbs of half its radius, and passes no wall and no trigger at any speed.
///
/// Its shape is the first solid capsule or sphere of its object; without one nothing stops it. Between
/// fixed steps the transform shows an interpolated pose; setting the transform teleports the body.
class RigidBody final : public Component {
public:
    Vec3 velocity = kZero;  ///< Metres per second.
    bool useGravity = true;

    /// Metres per second squared, for the next fixed step only.
    void AddAcceleration(Vec3 value) { acceleration += value; }
    void AddVelocityChange(Vec3 change) { velocity += change; }

    /// The simulated rotation, which the transform trails by less than a step.
    Quat Rotation() const;
    /// Turns the body, drawn smoothly when called in a fixed step.
    void MoveRotation(Quat rotation);

    /// Moves at once towards `target`, stopping at and sliding along what is solid. Triggers on the
    /// way are entered; the velocity stays as it is.
    void SlideTo(Vec3 target);

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    void BeginStep();
    void Advance(float dt);
    void Show(float fraction);
    void FollowTeleport();
    void Place(const Pose& pose);
    void Move(Vec3& motion, float duration);
    ColliderEntry* Solid() const;

    Pose previous;  ///< Before the last step.
    Pose current;
    Pose shown;           ///< As the transform was left; any difference is a teleport.
    Vec3 travel = kZero;  ///< The way covered since triggers were last looked for.
    Vec3 acceleration = kZero;
};

}  // namespace engine
