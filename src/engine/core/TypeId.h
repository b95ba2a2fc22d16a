#pragma once

namespace engine {

/// A cheap identity for a type, good as a key within one run.
using TypeId = const void*;

template <class T>
TypeId TypeIdOf() {
    static char marker;
    return &marker;
}

}  // namespace engine
