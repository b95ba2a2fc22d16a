#pragma once

#include <array>
#include <optional>

#include "engine/render/Sky.h"

namespace engine {

/// What every pass needs to know about the frame being drawn.
struct View {
    Pose eye;
    Mat4 viewProjection;
    float pixelSize;  ///< Metres that a pixel covers at a distance of one metre.
    Daylight daylight;
    float seconds;  ///< Drives the water.
    double now;     ///< Seconds, for fading.
    float nearClip;
    /// The camera's subject: the ends of its capsule's axis and its radius, if it has one.
    std::optional<std::array<Vec3, 2>> subject;
    float subjectRadius;
};

}  // namespace engine
