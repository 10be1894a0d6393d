// Any bytes as the desktop's search passes them: no crash, nothing for a
// text over the bound, at most the two areas' results and never two alike,
// an old number shown with the typed digits and single spaces, a new number
// of the ten-digit plan or the message, and ids that name their results.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "search/query.h"

namespace {

using search::TResultOrigin;
using search::TSearchResult;

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string DigitsOf(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (IsDigit(c)) digits += c;
    return digits;
}

// "0d dd dd dd dd", the second digit not 0.
bool IsNationalNumber(std::string_view number) {
    if (number.size() != 14 || number[0] != '0' || number[1] == '0') return false;
    for (std::size_t i = 0; i < number.size(); ++i)
        if (i % 3 == 2 ? number[i] != ' ' : !IsDigit(number[i])) return false;
    return true;
}

void RequireShownOldNumber(const TSearchResult& result, std::string_view typed) {
    const std::string& shown = result.oldNumber;
    Require(!shown.empty() && shown.front() != ' ' && shown.back() != ' ', "the old number is trimmed");
    Require(shown.find("  ") == std::string::npos, "the old number has single spaces");
    Require(DigitsOf(shown) == DigitsOf(typed), "the old number keeps the typed digits");
    Require(result.id == std::string(1, static_cast<char>(result.origin)) + ':' + shown, "the id is origin:old");
}

void RequireShownNewNumber(const TSearchResult& result) {
    if (!result.number.recognised) {
        Require(result.name == search::UnrecognisedMessage(), "a number without prefix shows the message");
        Require(result.number.international.empty(), "a number without prefix has no international form");
        return;
    }
    Require(IsNationalNumber(result.name) && result.name == result.number.national, "the name is the new number");
    Require(result.number.international.starts_with('+'), "the international form begins with +");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    const auto results = search::ReadQuery(typed);
    if (search::CharacterCount(typed) > search::kLongestQuery)
        Require(results.empty(), "a text over the bound gives nothing");
    Require(results.size() <= 2, "at most one result an area");
    if (results.size() == 2) {
        Require(results[0].origin == TResultOrigin::roIleDeFrance && results[1].origin == TResultOrigin::roProvince,
                "Ile-de-France first, then Province");
        Require(results[0].number != results[1].number, "two results differ");
    }
    for (const TSearchResult& result : results) {
        RequireShownOldNumber(result, typed);
        RequireShownNewNumber(result);
        const auto named = search::ResultForId(result.id);
        Require(named && *named == result, "the id names its result");
    }
    return 0;
}
