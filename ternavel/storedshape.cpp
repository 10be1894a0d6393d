// A stored value judged piece by piece.
#include "renumber/decision.h"
#include "ternavel.h"

// The caller's two flags seed the gathered shape, so what earlier pieces held carries into this
// one.
void ternavel_shape_add(ternavel_shape* shape, const char* bytes, std::size_t length) noexcept {
    if (shape == nullptr || bytes == nullptr) return;
    renumber::StoredShape gathered{shape->digit != 0, shape->other != 0};
    gathered.Add({bytes, length});
    shape->digit = gathered.digit;
    shape->other = gathered.other;
}

ternavel_kind ternavel_shape_kind(const ternavel_shape* shape) noexcept {
    if (shape == nullptr) return TERNAVEL_NO_NUMBER;
    // The cast keeps the number, so the engine's kinds must be numbered as ternavel_kind is.
    return static_cast<ternavel_kind>(renumber::DecideByShape({shape->digit != 0, shape->other != 0}));
}
