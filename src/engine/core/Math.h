#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

/// Space is left-handed, y up, z forward, in metres. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Pose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The value at fraction `t` of the way; `t` is held within 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}

inline float LengthSquared(Vec3 v) {
    return glm::dot(v, v);
}

/// `v` without its height.
inline Vec3 Flattened(Vec3 v) {
    return {v.x, 0, v.z};
}

/// The unit vector along `v`, or zero when `v` is no longer than 0.00001.
Vec3 Normalized(Vec3 v);

/// `from` moved straight towards `to` by at most `maxDistance`, never past it.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// One step of a critically damped spring that never overshoots. `velocity` carries over between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

/// Roll about z, then pitch about x (positive looks down), then yaw about y (positive turns right).
Quat FromEuler(Vec3 degrees);

/// The inverse of FromEuler, each angle within 0..360.
Vec3 ToEuler(Quat rotation);

Quat AroundAxis(Vec3 axis, float degrees);

/// The rotation that turns +z along `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The rotation at fraction `t` of the shortest turn; `t` is held within 0..1.
Quat Slerp(Quat from, Quat to, float t);

/// Degrees of the shortest turn from one rotation to the other.
float AngleBetween(Quat a, Quat b);

/// Scale, then rotation, then translation, as one matrix.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// `a + b`, stopping at the type's limits instead of wrapping.
template <class Integer>
Integer SaturatingAdd(Integer a, Integer b) {
    using Limits = std::numeric_limits<Integer>;
    if (b > 0 && a > Limits::max() - b) return Limits::max();
    if (b < 0 && a < Limits::min() - b) return Limits::min();
    return a + b;
}

}  // namespace engine
