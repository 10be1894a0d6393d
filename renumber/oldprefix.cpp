/*
 * Reads the dialling codes in front of a number's pairs, either onwards from a place or back from
 * the pairs. Onwards, the parts are read one at a time, bracketed or bare, into one Reading, and
 * each place where the codes so far match a row of kSequences is kept as a possible start of the
 * pairs. Back from the pairs, the nearest opening bracket is found and read by the same bracket
 * reader, without the test against kSequences.
 */
#include "oldprefix.h"

#include <cstdint>

namespace renumber {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::size_t kMostCodes = 3;
// "(19-33-1)" and a separator.
constexpr std::size_t kLongestBracket = 10;

enum class Code : std::uint8_t { cdPlus33, cdNineteen, cdThirtyThree, cdSixteen, cdOne };

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) { return c == ' ' || c == '.' || c == '-'; }

struct Reading {
    std::array<Code, kMostCodes> codes;
    std::size_t count = 0;
    // Once set it holds for the whole reading: in "33 (1) 45" the bracket round the 1 admits the
    // bare 33 too.
    bool bracketed = false;
};

struct Sequence {
    std::array<Code, kMostCodes> codes;
    std::size_t count;
    bool needsBracket;
};

constexpr Sequence kSequences[] = {
    {{Code::cdOne}, 1, true},
    {{Code::cdSixteen}, 1, false},
    {{Code::cdSixteen, Code::cdOne}, 2, false},
    {{Code::cdPlus33}, 1, false},
    {{Code::cdPlus33, Code::cdOne}, 2, false},
    {{Code::cdNineteen, Code::cdThirtyThree}, 2, false},
    {{Code::cdNineteen, Code::cdThirtyThree, Code::cdOne}, 3, false},
    {{Code::cdThirtyThree}, 1, true},
    {{Code::cdThirtyThree, Code::cdOne}, 2, true},
};

bool Dials(const Reading& reading) {
    for (const Sequence& sequence : kSequences) {
        // The counts have to agree before any code is compared: the slots of a reading past its
        // count are never set.
        if (sequence.count != reading.count || (sequence.needsBracket && !reading.bracketed)) continue;
        bool same = true;
        for (std::size_t i = 0; i < reading.count; ++i) same = same && sequence.codes[i] == reading.codes[i];
        if (same) return true;
    }
    return false;
}

// One code at text[at], added to the reading: the place after it, or kNone.
std::size_t ReadCode(std::string_view text, std::size_t at, Reading& reading) {
    const bool plus = at < text.size() && text[at] == '+';
    const std::size_t first = at + (plus ? 1 : 0);
    // The whole run of digits has to be one code: "161" is not read as 16 and then 1.
    std::size_t end = first;
    while (end < text.size() && IsDigit(text[end])) ++end;
    const std::string_view digits = text.substr(first, end - first);
    Code code;
    if (plus && digits == "33") code = Code::cdPlus33;
    else if (plus) return kNone;
    else if (digits == "19") code = Code::cdNineteen;
    else if (digits == "33") code = Code::cdThirtyThree;
    else if (digits == "16") code = Code::cdSixteen;
    else if (digits == "1") code = Code::cdOne;
    else return kNone;
    // A fourth code would be written past the end of the array.
    if (reading.count == kMostCodes) return kNone;
    reading.codes[reading.count++] = code;
    return end;
}

std::size_t Separated(std::string_view text, std::size_t at) {
    return at < text.size() && IsSeparator(text[at]) ? at + 1 : kNone;
}

// "(16-1)" and what follows it: one separator, or none.
std::size_t ReadBracket(std::string_view text, std::size_t at, Reading& reading) {
    for (std::size_t p = at + 1;;) {
        p = ReadCode(text, p, reading);
        if (p == kNone || p >= text.size()) return kNone;
        if (text[p] == ')') {
            reading.bracketed = true;
            const std::size_t after = Separated(text, p + 1);
            return after == kNone ? p + 1 : after;
        }
        if (!IsSeparator(text[p])) return kNone;
        ++p;
    }
}

// "16 " or "16(": a bare code, then one separator unless a bracket follows.
std::size_t ReadBare(std::string_view text, std::size_t at, Reading& reading) {
    const std::size_t end = ReadCode(text, at, reading);
    if (end == kNone) return kNone;
    // The bracket itself is left in place, for it tells the caller's loop to read the next part
    // with ReadBracket.
    if (end < text.size() && text[end] == '(') return end;
    return Separated(text, end);
}

}  // namespace

PrefixEnds ReadOldPrefixes(std::string_view text, std::size_t at) {
    std::array<std::size_t, 4> found;
    std::size_t count = 0;
    found[count++] = at;
    Reading reading;
    for (std::size_t p = at; count < found.size() && p < text.size();) {
        p = text[p] == '(' ? ReadBracket(text, p, reading) : ReadBare(text, p, reading);
        if (p == kNone) break;
        // Codes that do not dial yet are no reason to stop: in "19 33 45" the 19 gives no place,
        // but 19 with 33 gives 6.
        if (Dials(reading)) found[count++] = p;
    }
    PrefixEnds ends;
    // For "16 (1) 45" found holds 0, 3 and 7, so pairs becomes 7, 3, 0.
    for (std::size_t i = count; i-- > 0;) ends.pairs[ends.count++] = found[i];
    return ends;
}

bool FollowsBracketedCodes(std::string_view text, std::size_t at) {
    const std::size_t start = at > kLongestBracket ? at - kLongestBracket : 0;
    const std::size_t open = text.substr(start, at - start).rfind('(');
    if (open == kNone) return false;
    Reading reading;
    // The bracket and its separator have to end exactly here: "(33) 45" gives 5, the place of the
    // 45. A failed reading gives kNone, which equals no place in the text.
    return ReadBracket(text, start + open, reading) == at;
}

}  // namespace renumber
