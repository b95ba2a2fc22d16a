#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// Lets a reader that keeps where many transforms are watch them, rather than ask each whether it has
/// moved: `Changes` moves on whenever a transform watched in the present watch, or one above it, changes
/// or moves to another parent. A new watch ends the last one, whoever began it, so a reader must check
/// that it still has the present watch, and otherwise ask each transform again. A world has one for all
/// its transforms.
class TransformWatch {
public:
    std::uint32_t Begin() { return ++present; }
    std::uint32_t Present() const { return present; }
    std::uint64_t Changes() const { return changes; }

private:
    friend class Transform;

    std::uint32_t present = 1;
    std::uint64_t changes = 0;
};

/// A position, rotation and scale relative to a parent. World values are worked out when asked for.
class Transform {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { Change(localPosition, position); }
    void SetLocalRotation(Quat rotation) { Change(localRotation, rotation); }
    void SetLocalScale(Vec3 scale) { Change(localScale, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const { return Placed().rotation; }
    Vec3 Scale() const { return Placed().scale; }  ///< Ignores any shear.
    Pose WorldPose() const { return {Position(), Rotation()}; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetScale(Vec3 scale);  ///< The local scale becomes 1 on an axis where the parent's is 0.
    void SetWorldPose(const Pose& pose);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    /// From local space to the world.
    const Mat4& Matrix() const { return Placed().matrix; }
    Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4{localPoint, 1}; }

    /// Changes whenever this transform or an ancestor has moved, so that a reader can skip the rest.
    std::uint64_t Version() const { return Placed().version; }

    /// Watches this transform and those above it in the present watch of `watch`, which must be that of
    /// the world they are in.
    void Watch(TransformWatch& watch) const;

protected:
    Transform() = default;
    ~Transform() = default;

    /// Keeps the local values.
    void AttachTo(const Transform* newParent);

private:
    struct Placement {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
        std::uint64_t version = 0;
        std::uint64_t parentVersion = 0;
        bool stale = true;
    };

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        placement.stale = true;
        CountChange();
    }

    void CountChange() const {
        if (watcher && watchedIn == watcher->present) ++watcher->changes;
    }

    const Placement& Placed() const;

    const Transform* parentTransform = nullptr;
    Vec3 localPosition = kZero;
    Quat localRotation = kNoRotation;
    Vec3 localScale = kOne;
    mutable Placement placement;
    /// The watch that this transform, and so all above it, is watched in, if any.
    mutable TransformWatch* watcher = nullptr;
    mutable std::uint32_t watchedIn = 0;
};

}  // namespace engine
