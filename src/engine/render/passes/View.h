#pragma once

#include "engine/render/Sky.h"

namespace engine {

/// What every pass needs to know about the frame being drawn.
struct View {
    Pose eye;
    Mat4 viewProjection;
    float pixelSize;  ///< Metres that a pixel covers at a distance of one metre.
    Daylight daylight;
    float seconds;  ///< Drives the water.
};

}  // namespace engine
