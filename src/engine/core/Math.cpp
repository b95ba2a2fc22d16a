/*
 * Moves, turns and blends vectors and rotations for the rest of the engine. The functions keep no
 * state; SmoothDamp leaves its velocity with the caller. Degrees become radians only inside, and
 * zero-length vectors get an answer of their own instead of a division by zero.
 */
#include "engine/core/Math.h"

namespace engine {

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : kZero;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative maxDistance, which would pass the first test and divide
    // by zero.
    if (distance <= maxDistance || distance == 0) return to;
    return from + (to - from) * (maxDistance / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0) return current;
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float x = omega * dt;
    // Approximates exp(-x) and stays below 1 for any positive x, so a long step remains stable.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float offset = current - target;
    const float travel = (velocity + omega * offset) * dt;
    velocity = (velocity - omega * travel) * decay;
    const float result = target + (offset + travel) * decay;
    // A result on the far side of the target, or exactly on it, ends the motion there at rest.
    if ((target > current) != (result > target)) return result;
    velocity = 0;
    return target;
}

Quat AroundAxis(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor turns first.
    return AroundAxis(kUp, degrees.y) * AroundAxis(kRight, degrees.x) * AroundAxis(kForward, degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 forward = rotation * kForward;
    const Vec3 right = rotation * kRight;
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, (rotation * kUp).y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-right.z, right.x);
    }
    // Shifts negative angles into range: -90 becomes 270.
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` lies along `forward` here. Looking straight up, -z stands in for it, which leaves x at
    // +x, as without any yaw.
    if (x == kZero) x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? kForward * -z.y : kUp, z));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float AngleBetween(Quat a, Quat b) {
    // q and -q are the same rotation, hence the absolute value. Rounding can lift the product
    // above 1, where acos gives NaN.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0},
            Vec4{position, 1}};
}

}  // namespace engine
