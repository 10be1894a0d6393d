#include "oldnumberfinder.h"

#include <array>
#include <cstdint>

namespace convert {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsPairSeparator(char c) { return c == ' ' || c == '.' || c == '-'; }
// What joins digits into a longer run, a decimal or a list.
bool IsJoiner(char c) { return IsPairSeparator(c) || c == ',' || c == '/'; }
bool IsWordCharacter(char c) { return IsDigit(c) || IsLetter(c) || c == '_' || c == '/'; }

// Separators met after the prefix's parts, to be checked against the pairs'.
struct Separators {
    std::array<char, 4> seen;
    std::size_t count = 0;
};

// Matches literal, then one separator, at text[at]; the end, or kNone.
std::size_t Token(std::string_view text, std::size_t at, std::string_view literal, Separators& separators) {
    if (at == kNone || text.compare(at, literal.size(), literal) != 0) return kNone;
    at += literal.size();
    if (at >= text.size() || !IsPairSeparator(text[at])) return kNone;
    separators.seen[separators.count++] = text[at];
    return at + 1;
}

// Four pairs joined by one separator, every prefix separator a space or the
// same: the end, or kNone.
std::size_t FourPairs(std::string_view text, std::size_t at, const Separators& separators) {
    if (at == kNone || at + 11 > text.size()) return kNone;
    const char separator = text[at + 2];
    if (!IsPairSeparator(separator)) return kNone;
    for (std::size_t pair = 0; pair < 4; ++pair) {
        const std::size_t p = at + pair * 3;
        if (!IsDigit(text[p]) || !IsDigit(text[p + 1])) return kNone;
        if (pair < 3 && text[p + 2] != separator) return kNone;
    }
    for (std::size_t i = 0; i < separators.count; ++i)
        if (separators.seen[i] != ' ' && separators.seen[i] != separator) return kNone;
    return at + 11;
}

enum class Prefix : std::uint8_t { pxPlus33, pxNineteen33, pxSixteen, pxNone };
enum class Paris : std::uint8_t { paBracketed, paOne, paNone };

// The end of a number of the old plan of this shape at text[at], or kNone.
std::size_t Shape(std::string_view text, std::size_t at, Prefix prefix, Paris paris) {
    Separators separators;
    std::size_t p = at;
    switch (prefix) {
        case Prefix::pxPlus33: p = Token(text, p, "+33", separators); break;
        case Prefix::pxNineteen33: p = Token(text, Token(text, p, "19", separators), "33", separators); break;
        case Prefix::pxSixteen: p = Token(text, p, "16", separators); break;
        case Prefix::pxNone: break;
    }
    switch (paris) {
        case Paris::paBracketed: p = Token(text, p, "(1)", separators); break;
        // A bare 1 for Paris only after a prefix: alone, it may count anything.
        case Paris::paOne: p = prefix == Prefix::pxNone ? kNone : Token(text, p, "1", separators); break;
        case Paris::paNone: break;
    }
    return FourPairs(text, p, separators);
}

bool OpensWord(std::string_view text, std::size_t at, bool openStart) {
    if (at == 0) return !openStart;
    const char before = text[at - 1];
    if (IsWordCharacter(before) || before == '+') return false;
    if (!IsJoiner(before)) return true;
    if (at == 1) return !openStart;
    return !IsDigit(text[at - 2]);
}

bool ClosesWord(std::string_view text, std::size_t end, bool openEnd) {
    if (end == text.size()) return !openEnd;
    const char after = text[end];
    if (IsWordCharacter(after)) return false;
    if (!IsJoiner(after)) return true;
    if (end + 1 == text.size()) return !openEnd;
    return !IsDigit(text[end + 1]);
}

// A tel: URI is a number of its own writing, left to it.
bool AfterUriScheme(std::string_view text, std::size_t at) {
    if (at < 4) return false;
    const std::string_view scheme = text.substr(at - 4, 4);
    return (scheme[0] | 0x20) == 't' && (scheme[1] | 0x20) == 'e' && (scheme[2] | 0x20) == 'l' &&
           scheme[3] == ':';
}

}  // namespace

std::optional<Found> FindOldNumber(std::string_view text, std::size_t from, bool openStart,
                                   bool openEnd) {
    for (std::size_t at = from; at < text.size(); ++at) {
        const char c = text[at];
        if (!IsDigit(c) && c != '(' && c != '+') continue;
        if (!OpensWord(text, at, openStart) || AfterUriScheme(text, at)) continue;
        // The longest shape first: "16 45 67 89" would take the start of "16 45 67 89 01".
        for (Prefix prefix : {Prefix::pxPlus33, Prefix::pxNineteen33, Prefix::pxSixteen, Prefix::pxNone}) {
            for (Paris paris : {Paris::paBracketed, Paris::paOne, Paris::paNone}) {
                const std::size_t end = Shape(text, at, prefix, paris);
                if (end != kNone && ClosesWord(text, end, openEnd)) return Found{at, end};
            }
        }
    }
    return std::nullopt;
}

}  // namespace convert
