#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/core/Math.h"

namespace engine {

/// Uniform random numbers. The same seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}
    virtual ~Random() = default;

    /// From 0 to 1, both included. Every other draw is made from this one.
    virtual float Value();

    /// From `low` to `high`, both included.
    float Range(float low, float high);

    /// From `low` up to, but not including, `high`; `low` when there is nothing between.
    int Integer(int low, int high);

    /// A position in `list`; 0 for an empty one.
    template <class List>
    std::size_t IndexIn(const List& list) {
        return static_cast<std::size_t>(Integer(0, static_cast<int>(std::size(list))));
    }

    Vec2 InsideUnitCircle();

private:
    std::uint64_t state;
};

}  // namespace engine
