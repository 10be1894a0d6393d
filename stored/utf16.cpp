/*
 * Turns UTF-16 bytes into UTF-8 and back for a stream that arrives in pieces cut anywhere. The
 * decoder leaves an incomplete unit or pair in the caller's input, not counted as taken, and holds
 * back only finished UTF-8 that lacked room. The encoder takes each piece entirely and keeps a cut
 * sequence itself, so Finish must follow the last piece. Both carry state between calls, so one
 * object serves one stream, with its pieces in order.
 */
#include "utf16.h"

#include <algorithm>

#include "engine.h"
#include "textencoding.h"

namespace convert {
namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateEnd = 0xE000;
constexpr char32_t kFirstSupplementary = 0x10000;

char32_t Unit(std::string_view bytes, std::size_t at, bool bigEndian) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return bigEndian ? (first << 8 | second) : (second << 8 | first);
}

bool IsLow(char32_t unit) { return unit >= kLowSurrogate && unit < kSurrogateEnd; }
bool IsHigh(char32_t unit) { return unit >= kHighSurrogate && unit < kLowSurrogate; }

std::size_t PutUtf8(char32_t c, char* out) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | c >> 6);
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < kFirstSupplementary) {
        out[0] = static_cast<char>(0xE0 | c >> 12);
        out[1] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | c >> 18);
    out[1] = static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out[2] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

char* PutUnit(char32_t unit, bool bigEndian, char* out) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    *out++ = bigEndian ? high : low;
    *out++ = bigEndian ? low : high;
    return out;
}

// Above U+FFFF the 20 bits left after the subtraction are split in two: U+1F600 gives 0xF600, so
// 0xD83D then 0xDE00.
char* PutUtf16(char32_t c, bool bigEndian, char* out) {
    if (c < kFirstSupplementary) return PutUnit(c, bigEndian, out);
    c -= kFirstSupplementary;
    out = PutUnit(kHighSurrogate + (c >> 10), bigEndian, out);
    return PutUnit(kLowSurrogate + (c & 0x3FF), bigEndian, out);
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

Utf16Decoder::Decoded Utf16Decoder::Decode(std::string_view in, char* out, std::size_t room) {
    Decoded result{0, 0, false};
    for (;;) {
        while (pendingBegin_ < pendingEnd_ && result.written < room) out[result.written++] = pending_[pendingBegin_++];
        if (result.written == room || in.size() - result.taken < 2) return result;
        char32_t c = Unit(in, result.taken, bigEndian_);
        std::size_t length = 2;
        if (IsHigh(c)) {
            if (in.size() - result.taken < 4) return result;
            const char32_t low = Unit(in, result.taken + 2, bigEndian_);
            // On a bad pair the value computed next is meaningless, but the return below comes
            // before it is used or the input counted.
            result.bad = !IsLow(low);
            c = kFirstSupplementary + ((c - kHighSurrogate) << 10) + (low - kLowSurrogate);
            length = 4;
        } else {
            result.bad = IsLow(c);
        }
        if (result.bad) return result;
        // Counted before its UTF-8 is all out: with the input used up, pending_ may still hold
        // bytes that only another call with room delivers.
        result.taken += length;
        // With two bytes of room, U+20AC goes through pending_: E2 82 now, AC at the next call.
        if (room - result.written >= sizeof pending_) {
            result.written += PutUtf8(c, out + result.written);
        } else {
            pendingBegin_ = 0;
            pendingEnd_ = PutUtf8(c, pending_);
        }
    }
}

char* Utf16Encoder::Encode(std::string_view utf8, char* out) {
    if (carried_ > 0) {
        const std::size_t length = Utf8SequenceLength(static_cast<unsigned char>(carry_[0]));
        std::size_t taken = 0;
        while (carried_ < length && taken < utf8.size() && IsContinuation(utf8[taken])) carry_[carried_++] = utf8[taken++];
        utf8.remove_prefix(taken);
        // Still incomplete after a very short piece, so wait. If another character follows
        // instead, the cut sequence goes to Put as malformed. C3 then A9 completes here as U+00E9.
        if (carried_ < length && utf8.empty()) return out;
        out = Put({carry_, carried_}, out);
        carried_ = 0;
    }
    const std::size_t cut = CutUtf8Tail(utf8);
    out = Put(utf8.substr(0, utf8.size() - cut), out);
    std::copy(utf8.end() - static_cast<std::ptrdiff_t>(cut), utf8.end(), carry_);
    carried_ = cut;
    return out;
}

char* Utf16Encoder::Finish(char* out) {
    out = Put({carry_, carried_}, out);
    carried_ = 0;
    return out;
}

char* Utf16Encoder::Put(std::string_view whole, char* out) const {
    // DecodeUtf8 moves i past what it read; the loop has no other step.
    for (std::size_t i = 0; i < whole.size();) out = PutUtf16(DecodeUtf8(whole, i), bigEndian_, out);
    return out;
}

}  // namespace convert
