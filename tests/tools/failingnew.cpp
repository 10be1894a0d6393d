// Loaded before the converter, makes its Nth large allocation fail as when
// memory runs out: N is TERNAVEL_FAIL_NEW.
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kLarge = 4096;

bool Fails(std::size_t size) {
    static const char* setting = std::getenv("TERNAVEL_FAIL_NEW");
    static long remaining = setting ? std::atol(setting) : 0;
    return size >= kLarge && remaining > 0 && --remaining == 0;
}

void* Allocate(std::size_t size) {
    void* memory = Fails(size) ? nullptr : std::malloc(size ? size : 1);
    if (!memory) throw std::bad_alloc();
    return memory;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
