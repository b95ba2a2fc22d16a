#pragma once

#include <vector>

namespace engine {

/// For each pixel of a shape's `coverage` (0..1, in rows of `width`), the distance in pixels to the shape's
/// edge: positive outside, negative inside.
std::vector<float> SignedDistances(const std::vector<float>& coverage, int width);

}  // namespace engine
