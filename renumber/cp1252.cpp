/*
 * Converts text between UTF-8 and Windows-1252, as whole strings or into a caller's buffer. Both
 * directions first copy the leading ASCII in blocks of eight bytes, then go character by
 * character: through DecodeUtf8 and ToCp1252 one way, FromCp1252 and AppendUtf8 the other. The
 * string versions allocate for the worst case, let the buffer versions fill that, then cut to the
 * length written.
 */
#include "cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace renumber {
namespace {

// 0x80 to 0x9F; the five holes of the code page keep their C1 code points.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t kReplacement = 0xFFFD;

// Has no four-byte form: its code points come from FromCp1252, whose largest is 0x2122. The euro
// sign, 0x20AC, takes the last branch and gives E2 82 AC.
char* AppendUtf8(char* out, char32_t cp) {
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// Eight bytes at once while they are all ASCII: numbers and their lines
// mostly are.
constexpr std::uint64_t kHighBits = 0x8080808080808080;

bool EightAscii(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return (word & kHighBits) == 0;
}

// How many of the first bytes, up to limit, are ASCII, in steps of eight.
std::size_t AsciiRun(std::string_view text, std::size_t limit) {
    // Both bounds are tested before EightAscii reads, so up to seven ASCII bytes at the end are
    // left to the caller's own loop.
    std::size_t run = 0;
    while (run + 8 <= limit && run + 8 <= text.size() && EightAscii(text.data() + run)) run += 8;
    return run;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    // Leads 0x80 to 0xC1 are refused: they are continuation bytes or could only begin an overlong
    // pair.
    int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    if (lead >= 0xF5) extra = -1;
    // Here and at a bad continuation byte below, i stays just past the lead, so the bytes after it
    // are decoded on their own.
    if (extra < 0 || i + static_cast<std::size_t>(extra) > text.size()) return kReplacement;
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra);
    const bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
    const bool invalid = overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
    return invalid ? kReplacement : cp;
}

char ToCp1252(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == codePoint) return static_cast<char>(0x80 + i);
    // U+FFFD ends here too, so malformed input shows as a question mark.
    return '?';
}

char32_t FromCp1252(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b;
}

Utf8Prefix Cp1252FromUtf8Prefix(std::string_view utf8, char* out, std::size_t capacity) {
    std::size_t i = AsciiRun(utf8, capacity);
    std::memcpy(out, utf8.data(), i);
    std::size_t written = i;
    // Each turn reads one whole character and writes one byte, so when out fills up the read count
    // never falls inside a sequence.
    while (i < utf8.size() && written < capacity) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80)
            out[written++] = utf8[i++];
        else
            out[written++] = ToCp1252(DecodeUtf8(utf8, i));
    }
    return {i, written};
}

std::size_t Utf8Length(std::string_view utf8) {
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t ascii = AsciiRun(utf8.substr(i), utf8.size());
        if (ascii > 0) {
            i += ascii;
            count += ascii;
        } else {
            DecodeUtf8(utf8, i);
            ++count;
        }
    }
    return count;
}

char* Utf8FromCp1252To(std::string_view bytes, char* out) {
    const std::size_t ascii = AsciiRun(bytes, bytes.size());
    out = static_cast<char*>(std::memcpy(out, bytes.data(), ascii)) + ascii;
    for (char b : bytes.substr(ascii)) {
        if (static_cast<unsigned char>(b) < 0x80)
            *out++ = b;
        else
            out = AppendUtf8(out, FromCp1252(b));
    }
    return out;
}

std::string Cp1252FromUtf8(std::string_view utf8) {
    // A character takes at least one byte of UTF-8 and gives exactly one here, so the input size
    // is always enough.
    std::string out(utf8.size(), '\0');
    out.resize(Cp1252FromUtf8Prefix(utf8, out.data(), out.size()).written);
    return out;
}

std::string Utf8FromCp1252(std::string_view bytes) {
    std::string out(bytes.size() * 3, '\0');
    out.resize(static_cast<std::size_t>(Utf8FromCp1252To(bytes, out.data()) - out.data()));
    return out;
}

}  // namespace renumber
