/*
 * Searches a text for the nearer of two bytes, sixteen at a time where SSE2 exists and singly for
 * the rest.
 */
#include "eitherbyte.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>

namespace convert {

std::size_t FindEither(std::string_view text, std::size_t from, char a, char b) {
    std::size_t at = from;
#if defined(__SSE2__)
    // Sixteen bytes compared at once, where every x86-64 can.
    const __m128i first = _mm_set1_epi8(a);
    const __m128i second = _mm_set1_epi8(b);
    // Loads only whole blocks, so no read passes the end: 20 bytes from 0 take one load and four
    // single steps. The mask's lowest set bit is the earliest match.
    for (; at + sizeof(__m128i) <= text.size(); at += sizeof(__m128i)) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        const __m128i either = _mm_or_si128(_mm_cmpeq_epi8(bytes, first), _mm_cmpeq_epi8(bytes, second));
        if (const auto found = static_cast<unsigned>(_mm_movemask_epi8(either)); found != 0)
            return at + static_cast<std::size_t>(std::countr_zero(found));
    }
#endif
    for (; at < text.size(); ++at)
        if (text[at] == a || text[at] == b) return at;
    return std::string_view::npos;
}

}  // namespace convert
