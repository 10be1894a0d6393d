// Loaded before the converter, makes its Nth large allocation fail as when
// memory runs out: N is TERNAVEL_FAIL_NEW. With TERNAVEL_FAIL_NEW_OTHERWISE
// set, the allocation throws an exception no caller expects instead.
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {

constexpr std::size_t kLarge = 4096;

bool Fails(std::size_t size) {
    static const char* setting = std::getenv("TERNAVEL_FAIL_NEW");
    static long remaining = setting ? std::atol(setting) : 0;
    return size >= kLarge && remaining > 0 && --remaining == 0;
}

void* Allocate(std::size_t size) {
    void* memory = Fails(size) ? nullptr : std::malloc(size ? size : 1);
    if (memory) return memory;
    if (std::getenv("TERNAVEL_FAIL_NEW_OTHERWISE")) throw std::runtime_error("panne provoqu\u00e9e");
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
