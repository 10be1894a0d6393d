/*
 * Recognises a text's encoding and line ends from its first bytes, and handles the bytes that
 * depend on them. Detection tries a table of signatures in order: the first one matched in full
 * decides, and a text that matches none is taken as UTF-8. The functions keep no state, so a
 * caller that gets an undecided answer calls again with a longer start.
 */
#include "textencoding.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace convert {
namespace {

// Matches any byte but NUL. Being negative, it equals no byte value, which is why signatures hold
// int.
constexpr int kNonZero = -1;

// The first bytes that tell an encoding, or tell one that cannot be read.
struct Signature {
    std::array<int, 4> bytes;
    std::size_t length;
    Unicode unicode;
    EncodingFault fault;
};

// The UTF-32 marks come before UTF-16's, which begin them.
constexpr Signature kSignatures[] = {
    {{0xFF, 0xFE, 0, 0}, 4, Unicode::uUtf8, EncodingFault::efUtf32},
    {{0, 0, 0xFE, 0xFF}, 4, Unicode::uUtf8, EncodingFault::efUtf32},
    {{0xFF, 0xFE}, 2, Unicode::uUtf16Le, EncodingFault::efNone},
    {{0xFE, 0xFF}, 2, Unicode::uUtf16Be, EncodingFault::efNone},
    {{kNonZero, 0, 0, 0}, 4, Unicode::uUtf8, EncodingFault::efUtf32},
    {{0, 0, 0, kNonZero}, 4, Unicode::uUtf8, EncodingFault::efUtf32},
    {{kNonZero, 0, kNonZero, 0}, 4, Unicode::uUtf8, EncodingFault::efUtf16WithoutMark},
    {{0, kNonZero, 0, kNonZero}, 4, Unicode::uUtf8, EncodingFault::efUtf16WithoutMark},
};

bool Matches(const Signature& signature, std::string_view start, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        const int byte = static_cast<unsigned char>(start[i]);
        const int wanted = signature.bytes[i];
        if (wanted == kNonZero ? byte == 0 : byte != wanted) return false;
    }
    return true;
}

}  // namespace

Detected DetectUnicode(std::string_view start, bool complete) {
    for (const Signature& signature : kSignatures) {
        const std::size_t length = std::min(start.size(), signature.length);
        if (!Matches(signature, start, length)) continue;
        if (length == signature.length) {
            // Only the UTF-16 rows have a mark to skip; the rows that report a fault give a mark
            // length of 0.
            const bool marked = signature.unicode != Unicode::uUtf8;
            return {true, signature.unicode, signature.fault, marked ? signature.length : 0};
        }
        // FF FE alone fits the first half of the UTF-32 mark, so more bytes are awaited. If the
        // text is complete, the search goes on to the UTF-16 row, which matches in full. An empty
        // start fits every row in part, and once complete ends as UTF-8.
        if (!complete) return {false, Unicode::uUtf8, EncodingFault::efNone, 0};
    }
    return {true, Unicode::uUtf8, EncodingFault::efNone, 0};
}

std::string_view ByteOrderMark(Unicode unicode) {
    switch (unicode) {
        case Unicode::uUtf8: return {};
        case Unicode::uUtf16Le: return "\xFF\xFE";
        case Unicode::uUtf16Be: return "\xFE\xFF";
    }
    return {};
}

bool EndsLinesWithCr(std::string_view start, bool complete) {
    if (start.find('\n') != std::string_view::npos) return false;
    const std::size_t cr = start.find('\r');
    // A last CR may yet be followed by its LF.
    return cr != std::string_view::npos && (cr + 1 < start.size() || complete);
}

void SwapLineEnds(char* bytes, std::size_t size) {
    for (char* end = bytes + size; bytes != end; ++bytes) {
        if (*bytes == '\r')
            *bytes = '\n';
        else if (*bytes == '\n')
            *bytes = '\r';
    }
}

std::size_t Utf8SequenceLength(unsigned char lead) {
    // C0, C1 and F5 to FF never occur in valid UTF-8, so they count as single bytes, like
    // continuation bytes.
    if (lead >= 0xF0 && lead < 0xF5) return 4;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xC2 && lead < 0xE0) return 2;
    return 1;
}

std::size_t CutUtf8Tail(std::string_view bytes) {
    // Three bytes back are enough: a lead byte four back has its whole sequence, as none is longer
    // than four.
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto b = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((b & 0xC0) == 0x80) continue;
        // After E2 82 the lead is 2 back and needs 3 bytes, so 2 are cut; after E2 82 AC it has
        // all 3, and the result is 0.
        return Utf8SequenceLength(b) > back ? back : 0;
    }
    return 0;
}

}  // namespace convert
