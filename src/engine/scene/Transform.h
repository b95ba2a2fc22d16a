#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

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
    }

    const Placement& Placed() const;

    const Transform* parentTransform = nullptr;
    Vec3 localPosition = kZero;
    Quat localRotation = kNoRotation;
    Vec3 localScale = kOne;
    mutable Placement placement;
};

}  // namespace engine
