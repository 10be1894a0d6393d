#include "query.h"

namespace search {
namespace {

// What the engine reads of a number; digits beyond are not guessed at.
constexpr std::size_t kLongestNumber = 23;

// The typed text as shown back to the user, and the number the engine reads
// in it: its digits, after a '+' that stands before the first.
struct TTyped {
    std::string shown;
    std::string number;
};

// Blanks are the space, the tab, and the no-break spaces (U+00A0, U+202F)
// that French typography sets between the pairs of a number.
std::size_t BlankLength(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    if (rest[0] == ' ' || rest[0] == '\t') return 1;
    if (rest.starts_with("\xC2\xA0")) return 2;
    if (rest.starts_with("\xE2\x80\xAF")) return 3;
    return 0;
}

bool IsSeparator(char c) { return c == '.' || c == '-' || c == '/' || c == '(' || c == ')'; }

std::optional<TTyped> ReadTyped(std::string_view text) {
    TTyped typed;
    bool blank = false;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = BlankLength(text, at)) {
            blank = true;
            at += length;
            continue;
        }
        const char c = text[at++];
        const bool digit = c >= '0' && c <= '9';
        const bool plus = c == '+' && typed.number.empty();
        if (!digit && !plus && !IsSeparator(c)) return std::nullopt;
        if (blank && !typed.shown.empty()) typed.shown += ' ';
        blank = false;
        typed.shown += c;
        if (digit || plus) typed.number += c;
    }
    return typed;
}

// The ways the old plan was written: eight digits, alone or after 1, 16 or
// 161; after the international access 19; after the country code 33, +33
// or 0033. Anything else, a number of the new plan included, is no query.
bool OldPlanShape(std::string_view number) {
    if (number.starts_with('+')) return number.size() == 11 && number.substr(1, 2) == "33";
    if (number.starts_with("19")) return number.size() >= 8 && number.size() <= kLongestNumber;
    switch (number.size()) {
        case 8: return true;
        case 9: return number.starts_with('1');
        case 10: return number.starts_with("16") || number.starts_with("33");
        case 11: return number.starts_with("161");
        case 12: return number.starts_with("0033");
        default: return false;
    }
}

std::string Description(TResultOrigin origin, const std::string& oldNumber) {
    switch (origin) {
        case TResultOrigin::roIleDeFrance: return "Ile-de-France, ancien numéro " + oldNumber;
        case TResultOrigin::roProvince: return "Province, ancien numéro " + oldNumber;
        case TResultOrigin::roEither: break;
    }
    return "Ancien numéro " + oldNumber;
}

TSearchResult Result(const TTyped& typed, TResultOrigin origin, const TNewNumber& number) {
    return {std::string(1, static_cast<char>(origin)) + ':' + typed.shown,
            typed.shown,
            origin,
            number,
            number.recognised ? number.national : UnrecognisedMessage(),
            Description(origin, typed.shown)};
}

}  // namespace

std::vector<TSearchResult> ReadQuery(std::string_view text) {
    if (CharacterCount(text) > kLongestQuery) return {};
    const std::optional<TTyped> typed = ReadTyped(text);
    if (!typed || !OldPlanShape(typed->number)) return {};
    const auto ileDeFrance = ConvertNumber(typed->number, TOrigin::orIleDeFrance);
    const auto province = ConvertNumber(typed->number, TOrigin::orProvince);
    std::vector<TSearchResult> results;
    if (ileDeFrance == province) {
        if (ileDeFrance) results.push_back(Result(*typed, TResultOrigin::roEither, *ileDeFrance));
        return results;
    }
    if (ileDeFrance) results.push_back(Result(*typed, TResultOrigin::roIleDeFrance, *ileDeFrance));
    if (province) results.push_back(Result(*typed, TResultOrigin::roProvince, *province));
    return results;
}

std::optional<TSearchResult> ResultForId(std::string_view id) {
    if (id.size() < 2 || id[1] != ':') return std::nullopt;
    for (TSearchResult& result : ReadQuery(id.substr(2)))
        if (result.id == id) return std::move(result);
    return std::nullopt;
}

}  // namespace search
