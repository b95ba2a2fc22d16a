#include "engine/physics/BodyMover.h"

namespace engine {
namespace {

constexpr float kStrideInRadii = 0.25f;
constexpr float kMostStrides = 1000;  ///< A move that needs more is cut short.
constexpr int kMostPushes = 8;
constexpr float kHarmlessDepth = 1e-3f;    ///< Metres.
constexpr float kContactDistance = 0.02f;  ///< Metres.
/// A surface whose normal rises by this much is ground. It lets a body up kerbs of 0.6 radii.
constexpr float kLeastGroundNormalY = 0.4f;
constexpr std::size_t kUsualNeighbours = 64;

}  // namespace

BodyMover::BodyMover(ColliderSet& colliders) : colliders(colliders) {
    nearby.reserve(kUsualNeighbours);
    contacts.reserve(kUsualNeighbours);
}

Vec3 BodyMover::Move(ColliderEntry& body, Vec3& velocity, float duration) {
    body.Refresh();
    shape = body.shape;
    motion = velocity;
    friction = body.collider->friction;

    const float longestStride = shape.radius * kStrideInRadii;
    const float distance = std::min(kMostStrides * longestStride, glm::length(motion) * duration);
    nearby.clear();
    colliders.ForEachIn(body.bounds.Grown(distance + shape.radius), LayerMask::All(),
                        ColliderSet::Kinds::Solids, [&](const ColliderEntry& solid) {
                            if (colliders.CanMeet(body, solid)) nearby.push_back(&solid);
                        });

    const int strides = std::max(1, static_cast<int>(std::ceil(distance / longestStride)));
    const float strideTime = std::min(duration / static_cast<float>(strides),
                                      longestStride / std::max(glm::length(motion), 1e-6f));
    bool isClear = Settle();
    for (int stride = 0; stride < strides; ++stride) {
        const Vec3 from = shape.center;
        shape.center += motion * strideTime;
        const bool wasClear = std::exchange(isClear, Settle());
        if (isClear || !wasClear) continue;
        // Too narrow: it gets no further, but can still rise and fall.
        motion = kUp * motion.y;
        shape.center = from + motion * strideTime;
        isClear = Settle();
    }

    contacts.clear();
    for (const ColliderEntry* solid : nearby) {
        if (const auto gap = GapTo(*solid, kContactDistance)) contacts.push_back({solid, gap->normal});
    }
    velocity = motion;
    return shape.center - body.shape.center;
}

bool BodyMover::Settle() {
    // Round colliders are other characters, who walk into the body. They shove it a little at a time,
    // and boxes have the last word, so that nobody is squeezed through a wall.
    for (const ColliderEntry* solid : nearby) {
        if (solid->shape.radius == 0) continue;
        if (const auto gap = GapTo(*solid, 0))
            PushOut({std::max(gap->distance, -shape.radius * kStrideInRadii), gap->normal}, *solid);
    }

    for (int push = 0; push < kMostPushes; ++push) {
        const ColliderEntry* deepest = nullptr;
        Gap overlap{0, kUp};
        for (const ColliderEntry* solid : nearby) {
            if (solid->shape.radius > 0) continue;
            if (const auto gap = GapTo(*solid, overlap.distance)) {
                deepest = solid;
                overlap = *gap;
            }
        }
        if (deepest) PushOut(overlap, *deepest);
        if (overlap.distance > -kHarmlessDepth) return true;
    }
    return false;
}

void BodyMover::PushOut(const Gap& gap, const ColliderEntry& solid) {
    // Ground lifts the body straight up, so that it neither creeps down a ramp nor is thrown by one.
    if (gap.normal.y >= kLeastGroundNormalY) {
        shape.center.y -= gap.distance / gap.normal.y;
        const float impact = std::max(-motion.y, 0.0f);
        const float braking = impact * friction * solid.collider->friction;
        motion = MoveTowards(Flattened(motion), kZero, braking) + kUp * (motion.y + impact);
        return;
    }

    // A steep slope counts as an upright wall, so that it cannot be climbed by running at it.
    const Vec3 away = gap.normal.y > 0 ? Normalized(Flattened(gap.normal)) : gap.normal;
    shape.center -= away * (gap.distance / glm::dot(away, gap.normal));
    motion -= away * std::min(glm::dot(motion, away), 0.0f);
}

std::optional<Gap> BodyMover::GapTo(const ColliderEntry& solid, float within) const {
    if (!solid.bounds.Overlaps(shape.Bounds().Grown(kContactDistance))) return {};
    const Gap gap = GapBetween(shape, solid.shape);
    if (gap.distance < within) return gap;
    return {};
}

}  // namespace engine
