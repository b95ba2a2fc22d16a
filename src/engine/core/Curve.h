#pragma once

#include <vector>

namespace engine {

/// A value over time: straight lines between keys, level before the first and after the last.
struct Curve {
    struct Key {
        float time;
        float value;
    };

    std::vector<Key> keys;  ///< In order of time. Without keys the curve is 1 throughout.

    float Evaluate(float time) const;
};

}  // namespace engine
