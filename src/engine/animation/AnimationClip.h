#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Keyframes of one property, joined by straight lines. Empty when the property is not animated.
template <class T>
struct Keyframes {
    std::vector<float> times;  ///< Seconds, rising.
    std::vector<T> values;     ///< One for each time.
};

/// The local motion of a set of bones, which are matched by name so that rigs can share a clip.
struct AnimationClip {
    struct Track {
        std::string bone;
        Keyframes<Vec3> position;
        Keyframes<Quat> rotation;
        Keyframes<Vec3> scale;
    };

    std::string name;
    float duration = 0;  ///< Seconds.
    std::vector<Track> tracks;
};

}  // namespace engine
