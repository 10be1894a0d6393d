/*
 * Replaces the global operator new and delete with versions over the C heap that keep a shared
 * tally of requests. The new operators defined here all reach Allocate, the throwing ones through
 * AllocateOrThrow, which turns a null result into std::bad_alloc. The delete operators go straight
 * to free and leave the tally alone, so it only grows.
 */
#include "allocationcounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};

void* Allocate(std::size_t size, std::size_t alignment = 0) {
    // Counted before the attempt, so a failed request counts too. Relaxed order is enough, as no
    // other data depends on the counter.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which AllocateOrThrow would take for exhausted memory.
    if (size == 0) size = 1;
    void* memory = nullptr;
    // The default alignment of 0 takes the malloc branch, whose blocks already suit alignments up
    // to max_align_t.
    if (alignment > alignof(std::max_align_t)) {
        if (posix_memalign(&memory, alignment, size) != 0) memory = nullptr;
    } else {
        memory = std::malloc(size);
    }
    return memory;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0) {
    if (void* memory = Allocate(size, alignment)) return memory;
    throw std::bad_alloc();
}

}  // namespace

std::size_t HeapAllocations() { return allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, std::align_val_t al) {
    return AllocateOrThrow(size, static_cast<std::size_t>(al));
}
void* operator new[](std::size_t size, std::align_val_t al) {
    return AllocateOrThrow(size, static_cast<std::size_t>(al));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// Blocks from posix_memalign are also released with free, so the alignment is not needed.
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
