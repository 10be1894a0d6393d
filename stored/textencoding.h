#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace convert {

// The encoding form of a text: UTF-8 (or any other encoding whose line ends
// and digits are ASCII bytes), or UTF-16 in either byte order, which begins
// with its byte order mark.
enum class Unicode : std::uint8_t { uUtf8, uUtf16Le, uUtf16Be };

// Why a text's encoding cannot be read.
enum class EncodingFault : std::uint8_t {
    efNone,
    efUtf16WithoutMark,  // its first bytes alternate with NULs, and no mark says their order
    efUtf32,
    efBadUtf16,          // a surrogate without its pair, or an odd last byte
};

// How an input is written, and so how its output is written back.
struct TextEncoding {
    Unicode unicode = Unicode::uUtf8;
    bool crLines = false;  // lines end with a lone CR, which the modes see as LF
    // The modes can read and write its bytes as they are.
    bool Plain() const { return unicode == Unicode::uUtf8 && !crLines; }
};

// What the first bytes of a text show. Four bytes decide, unless the text is
// shorter (complete); until then, decided is false while they could still
// begin a mark or the NULs of a wide encoding.
struct Detected {
    bool decided;
    Unicode unicode;
    EncodingFault fault;
    std::size_t markLength;
};
Detected DetectUnicode(std::string_view start, bool complete);

std::string_view ByteOrderMark(Unicode unicode);

// Whether a text whose first bytes these are ends its lines with a lone CR:
// they hold no LF, and a CR followed by another byte, or at the text's end
// (complete).
bool EndsLinesWithCr(std::string_view start, bool complete);

// Exchanges CR and LF, which turns the lines of a CR text into LF lines and
// back again, every other byte kept.
void SwapLineEnds(char* bytes, std::size_t size);

// How many bytes the UTF-8 sequence that this lead byte begins takes; 1 for
// any byte that begins none.
std::size_t Utf8SequenceLength(unsigned char lead);

// How many bytes at the end of the text begin a UTF-8 sequence that they do
// not hold whole.
std::size_t CutUtf8Tail(std::string_view bytes);

}  // namespace convert
