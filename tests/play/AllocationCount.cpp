#include "play/AllocationCount.h"

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

extern "C" {

#ifdef __SANITIZE_ADDRESS__

// The sanitizer has an allocator of its own, which calls this where a program defines it.
void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

#else

void* __libc_malloc(std::size_t size);

// Stands in front of the C library's, for the whole program.
void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

#endif
}

std::size_t test::AllocationsSoFar() {
    return allocations;
}
