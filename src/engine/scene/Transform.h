#pragma once

#include <atomic>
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

    /// A reader that keeps where many transforms are can watch them, rather than ask each whether it has
    /// moved: `WatchedChanges` changes whenever a transform watched in the present watch, or one above
    /// it, changes or moves to another parent. A new watch ends the last one, whoever began it, so a
    /// reader must check that it still has the present watch, and otherwise ask each transform again.
    static std::uint32_t BeginWatch() { return ++watch; }
    static std::uint32_t PresentWatch() { return watch.load(std::memory_order_relaxed); }
    static std::uint64_t WatchedChanges() { return watchedChanges.load(std::memory_order_relaxed); }
    /// Watches this transform and those above it in the present watch.
    void Watch() const;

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
        if (IsWatched()) CountChange();
    }

    bool IsWatched() const { return watchedIn == watch.load(std::memory_order_relaxed); }
    static void CountChange() { watchedChanges.fetch_add(1, std::memory_order_relaxed); }

    const Placement& Placed() const;

    const Transform* parentTransform = nullptr;
    Vec3 localPosition = kZero;
    Quat localRotation = kNoRotation;
    Vec3 localScale = kOne;
    mutable Placement placement;
    /// The watch that this transform, and so all above it, is watched in.
    mutable std::uint32_t watchedIn = 0;

    static inline std::atomic<std::uint32_t> watch = 1;
    static inline std::atomic<std::uint64_t> watchedChanges = 0;
};

}  // namespace engine
