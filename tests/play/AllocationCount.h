#pragma once

#include <cstddef>

namespace test {

/// How often this thread has taken memory from the heap, by `new` or inside a library.
std::size_t AllocationsSoFar();

}  // namespace test
