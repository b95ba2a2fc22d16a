#pragma once

#include <cstdint>

namespace engine {

/// The clocks of a world, in seconds.
struct Time {
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kLongestFrame = 0.2f;  ///< Game time moves on by no more in one frame.
    /// Forgives the rounding of summed frames, so that fifty frames of 0.02 s reach one second.
    static constexpr double kTolerance = 1e-5;

    double now = 0;           ///< Game time since the start of the run.
    float delta = 0;          ///< Game time that this frame covers.
    float unscaledDelta = 0;  ///< Real time that this frame covers, whatever the scale.
    float scale = 1;
    std::uint64_t frame = 0;

    bool HasReached(double moment) const { return now + kTolerance >= moment; }
};

}  // namespace engine
