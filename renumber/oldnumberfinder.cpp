#include "oldnumberfinder.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>

#include "ascii/asciicase.h"
#include "oldprefix.h"
#include "wordedge.h"

namespace renumber {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsPairSeparator(char c) { return c == ' ' || c == '.' || c == '-'; }

bool Opens(char c) { return IsDigit(c) || c == '(' || c == '+'; }

// Prose has few digits: it is skipped sixteen bytes at a time where the
// processor compares them at once (every x86-64 does).
std::size_t NextOpener(std::string_view text, std::size_t at) {
#if defined(__SSE2__)
    const __m128i belowDigits = _mm_set1_epi8('0' - 1);
    const __m128i aboveDigits = _mm_set1_epi8('9' + 1);
    const __m128i bracket = _mm_set1_epi8('(');
    const __m128i plus = _mm_set1_epi8('+');
    for (; at + sizeof(__m128i) <= text.size(); at += sizeof(__m128i)) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        // Bytes above 0x7F compare as negative: below the digits.
        const __m128i digits = _mm_and_si128(_mm_cmpgt_epi8(bytes, belowDigits), _mm_cmplt_epi8(bytes, aboveDigits));
        const __m128i signs = _mm_or_si128(_mm_cmpeq_epi8(bytes, bracket), _mm_cmpeq_epi8(bytes, plus));
        const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(digits, signs)));
        if (found != 0) return at + static_cast<std::size_t>(std::countr_zero(found));
    }
#endif
    while (at < text.size() && !Opens(text[at])) ++at;
    return at;
}

// Four pairs joined by one separator: the end, or kNone.
std::size_t FourPairs(std::string_view text, std::size_t at) {
    if (at + 11 > text.size()) return kNone;
    const char separator = text[at + 2];
    if (!IsPairSeparator(separator)) return kNone;
    for (std::size_t pair = 0; pair < 4; ++pair) {
        const std::size_t p = at + pair * 3;
        if (!IsDigit(text[p]) || !IsDigit(text[p + 1])) return kNone;
        if (pair < 3 && text[p + 2] != separator) return kNone;
    }
    return at + 11;
}

// A tel: URI is a number of its own writing, left to it.
bool AfterUriScheme(std::string_view text, std::size_t at) {
    constexpr std::string_view kScheme = "tel:";
    return at >= kScheme.size() && ascii::SameWithoutCase(text, at - kScheme.size(), kScheme);
}

bool EndsToken(char c) {
    switch (c) {
        case ' ': case '\t': case '\r': case '\n': case '\f': case '\v': case '<': case '>': case '"': case '\'':
            return true;
        default: return false;
    }
}

bool IsAddress(std::string_view token) {
    return ascii::SameWithoutCase(token, 0, "www.") || token.find("://") != kNone || token.find('@') != kNone;
}

// Whether text[at] may begin a pair or a code: most digits of prose, in
// years, amounts and dates, cannot.
bool MayBeginPairOrCode(std::string_view text, std::size_t at) {
    if (!IsDigit(text[at])) return true;
    if (at + 2 >= text.size()) return false;
    const char second = text[at + 1];
    if (IsDigit(second)) return IsPairSeparator(text[at + 2]) || text[at + 2] == '(';
    return text[at] == '1' && (IsPairSeparator(second) || second == '(');
}

}  // namespace

std::optional<Found> OldNumberFinder::Next(std::size_t from) {
    const bool known = searchedFrom_ != kNone && searchedFrom_ <= from && (!found_ || found_->begin >= from);
    if (!known) {
        found_ = Search(from);
        searchedFrom_ = from;
    }
    return found_;
}

std::optional<Found> OldNumberFinder::Search(std::size_t from) {
    for (std::size_t at = NextOpener(text_, from); at < text_.size();) {
        const bool opens = MayBeginPairOrCode(text_, at) && StartsWord(text_, at, openStart_);
        const std::size_t end = opens ? ShapeEnd(at) : kNone;
        if (end != kNone && Stands(at, end)) return Found{at, end};
        // The digits after a digit are glued to it: none of them begins a number.
        std::size_t next = at + 1;
        if (IsDigit(text_[at]))
            while (next < text_.size() && IsDigit(text_[next])) ++next;
        at = NextOpener(text_, next);
    }
    return std::nullopt;
}

// A shape that stands on its own: not the pairs of a prefix left behind, nor
// a tel: URI's number, nor a part of an address.
bool OldNumberFinder::Stands(std::size_t begin, std::size_t end) {
    return !FollowsBracketedCodes(text_, begin) && !AfterUriScheme(text_, begin) && !InAddress(begin) &&
           !InAddress(end - 1);
}

// The longest shape first: "16 45 67 89" would take the start of "16 45 67 89 01".
std::size_t OldNumberFinder::ShapeEnd(std::size_t at) const {
    const PrefixEnds prefixes = ReadOldPrefixes(text_, at);
    for (std::size_t i = 0; i < prefixes.count; ++i) {
        const std::size_t end = FourPairs(text_, prefixes.pairs[i]);
        if (end != kNone && EndsWord(text_, end, openEnd_)) return end;
    }
    return kNone;
}

// Whether the token holding text[at] is a URL or an e-mail address; one cut
// by an open edge may be, so it counts as one.
bool OldNumberFinder::InAddress(std::size_t at) {
    if (at < tokenBegin_ || at >= tokenEnd_) {
        tokenBegin_ = at;
        while (tokenBegin_ > 0 && !EndsToken(text_[tokenBegin_ - 1])) --tokenBegin_;
        tokenEnd_ = at + 1;
        while (tokenEnd_ < text_.size() && !EndsToken(text_[tokenEnd_])) ++tokenEnd_;
        const bool cut = (tokenBegin_ == 0 && openStart_) || (tokenEnd_ == text_.size() && openEnd_);
        tokenIsAddress_ = cut || IsAddress(text_.substr(tokenBegin_, tokenEnd_ - tokenBegin_));
    }
    return tokenIsAddress_;
}

}  // namespace renumber
