/*
 * Takes the place of the C library's malloc, calloc and realloc, counting each call before passing
 * it to glibc's own functions.
 */
#include "malloccounter.h"

#include <atomic>
#include <cstdlib>

extern "C" {
// Calling malloc itself from the replacement would recurse without end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

namespace {
// Initialised at compile time, so it is ready for allocations made before any constructor runs.
std::atomic<std::size_t> blocks{0};
}

extern "C" void* malloc(std::size_t size) noexcept {
    blocks.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
    blocks.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, std::size_t size) noexcept {
    blocks.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}

std::size_t MallocCount() { return blocks.load(std::memory_order_relaxed); }
