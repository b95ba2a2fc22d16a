#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {
namespace {

constexpr float kSweepTolerance = 1e-3f;  ///< Metres from a surface at which a sweep has met it.
constexpr float kLeastApproach = 1e-4f;   ///< Below this cosine a sweep runs along a surface, not into it.
constexpr int kMostSweepSteps = 32;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// The box at the heart of a shape. Leaving the radius out keeps Bullet's answers exact.
struct Core {
    btBoxShape box;
    btTransform pose;

    explicit Core(const Shape& shape)
        : box(ToBullet(shape.halfSize)),
          pose(btQuaternion(shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.rotation.w),
               ToBullet(shape.center)) {
        box.setMargin(0);
    }
};

/// None when the cores themselves overlap.
std::optional<Gap> GapWhileCoresAreApart(const Shape& shape, const Shape& other) {
    const Core a{shape};
    const Core b{other};
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&a.box, a.pose, &b.box, b.pose, ToBullet(kUp), result)) return {};
    const btVector3 apart = result.witnesses[0] - result.witnesses[1];
    if (apart.fuzzyZero()) return {};
    return Gap{static_cast<float>(apart.length()) - shape.radius - other.radius,
               FromBullet(apart.normalized())};
}

}  // namespace

AlignedBox Shape::Bounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 extents{radius};
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(axes[axis]) * halfSize[axis];
    return {center - extents, center + extents};
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    const Vec3 nearest = MoveTowards(glm::clamp(local, -halfSize, halfSize), local, radius);
    return nearest == local ? point : center + rotation * nearest;
}

Gap GapBetween(const Shape& shape, const Shape& other) {
    if (const auto gap = GapWhileCoresAreApart(shape, other)) return *gap;

    const Core a{shape};
    const Core b{other};
    const float radii = shape.radius + other.radius;
    btGjkEpaSolver2::sResults result;
    // Cores without volume, such as two capsules on one spot, have no best way out.
    if (!btGjkEpaSolver2::Penetration(&a.box, a.pose, &b.box, b.pose, ToBullet(kUp), result, false))
        return {-radii, kRight};
    return {static_cast<float>(result.distance) - radii, shape.rotation * FromBullet(result.normal)};
}

bool ShapesTouch(const Shape& shape, const Shape& other) {
    const auto gap = GapWhileCoresAreApart(shape, other);
    return !gap || gap->distance <= 0;
}

std::optional<Gap> Sweep(const Shape& shape, Vec3 direction, float maxDistance, const Shape& other) {
    std::optional<Gap> gap = GapWhileCoresAreApart(shape, other);
    if (!gap || gap->distance < 0) return {};

    // Both are convex, so nothing is met before the plane through the nearest point: go there and look again.
    float travelled = 0;
    for (int step = 0; step < kMostSweepSteps; ++step) {
        const float approach = -glm::dot(direction, gap->normal);
        if (approach < kLeastApproach) return {};
        travelled += gap->distance / approach;
        if (travelled > maxDistance) return {};

        const auto next = GapWhileCoresAreApart(shape.MovedBy(direction * travelled), other);
        if (!next || next->distance < kSweepTolerance) {
            // So close to a sharp shape, rounding decides which way the new normal points.
            const bool isRound = next && shape.radius + other.radius > 0;
            return Gap{travelled, isRound ? next->normal : gap->normal};
        }
        gap = next;
    }
    return {};
}

}  // namespace engine
