#include "wordedge.h"

#include "cp1252.h"

namespace renumber {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// What joins digits into a longer run, a decimal or a list.
bool IsJoiner(char c) { return c == ' ' || c == '.' || c == '-' || c == ',' || c == '/'; }
// Paths, identifiers and queries glue their parts with these.
bool IsGlue(char c) {
    switch (c) {
        case '_': case '/': case '=': case '&': case '#': case '%': case '\\': case '~': return true;
        default: return false;
    }
}

bool IsLetter(char32_t c) {
    if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    if (c < 0xC0) return c == 0xAA || c == 0xB5 || c == 0xBA;
    if (c <= 0xFF) return c != 0xD7 && c != 0xF7;
    // Punctuation, spaces, symbols and emoji are the blocks that are not.
    if ((c >= 0x2000 && c < 0x2C00) || (c >= 0x3000 && c < 0x3040) || (c >= 0x1F000 && c < 0x20000))
        return false;
    return c < 0xD800 || (c >= 0xF900 && c < 0xFE00) || c >= 0x10000;
}

// A byte that is no UTF-8 is read as Windows-1252, where letters lie above 0xC0 too.
char32_t Decoded(std::string_view text, std::size_t lead, std::size_t& end) {
    end = lead;
    const char32_t c = DecodeUtf8(text, end);
    return c == kReplacement && end == lead + 1 ? FromCp1252(text[lead]) : c;
}

bool LetterBefore(std::string_view text, std::size_t at) {
    if (static_cast<unsigned char>(text[at - 1]) < 0x80) return IsLetter(static_cast<unsigned char>(text[at - 1]));
    std::size_t lead = at - 1;
    while (lead > 0 && at - lead < 4 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
    std::size_t end = 0;
    const char32_t c = Decoded(text, lead, end);
    return IsLetter(end == at ? c : FromCp1252(text[at - 1]));
}

bool LetterAt(std::string_view text, std::size_t at) {
    if (static_cast<unsigned char>(text[at]) < 0x80) return IsLetter(static_cast<unsigned char>(text[at]));
    std::size_t end = 0;
    return IsLetter(Decoded(text, at, end));
}

bool Glued(char c) { return IsDigit(c) || IsGlue(c); }

}  // namespace

bool StartsWord(std::string_view text, std::size_t at, bool openStart) {
    if (at == 0) return !openStart;
    const char before = text[at - 1];
    if (Glued(before) || before == '+' || LetterBefore(text, at)) return false;
    if (!IsJoiner(before)) return true;
    if (at == 1) return !openStart;
    // A hyphen joins words: AB-45-67-89-01 is a reference.
    return !IsDigit(text[at - 2]) && (before != '-' || !LetterBefore(text, at - 1));
}

bool EndsWord(std::string_view text, std::size_t end, bool openEnd) {
    if (end == text.size()) return !openEnd;
    const char after = text[end];
    if (Glued(after) || LetterAt(text, end)) return false;
    if (!IsJoiner(after)) return true;
    if (end + 1 == text.size()) return !openEnd;
    return !IsDigit(text[end + 1]) && (after != '-' || !LetterAt(text, end + 1));
}

}  // namespace renumber
