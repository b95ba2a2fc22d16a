#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Sky.h"

/// The yardstick of all drawing: 100 lit balls of 600 triangles that cast shadows on a ground plane.
namespace bench::reference {

inline constexpr int kWidth = 1280;
inline constexpr int kHeight = 720;

inline constexpr engine::Vec3 kEye{0, 9, -19};
inline constexpr engine::Vec3 kTarget{0, 0, -2};
inline constexpr float kFieldOfView = 60;
inline constexpr engine::Color kBackground = engine::Rgb(0x8FD3FF);

/// An even shade, which the plainest shader can match.
inline constexpr engine::Daylight kLight{
    .fromAbove = engine::Vec3{0.7f}, .fromBelow = engine::Vec3{0.7f}, .fill = engine::kZero};

engine::Geometry Ball();
engine::Geometry Ground();
std::vector<engine::Vec3> BallPositions();

}  // namespace bench::reference
