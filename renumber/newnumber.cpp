#include "newnumber.h"

#include "countrycodes.h"
#include "extractdigits.h"
#include "nationalgrouping.h"
#include "overseastable.h"
#include "renumbernumber.h"

namespace renumber {
namespace {

constexpr std::size_t kLongestInternational = 15;
// Niue's and Saint Helena's numbers have four digits after their code.
constexpr std::size_t kShortestSignificant = 4;

bool IsNational(const NumberText& digits) {
    return digits.Length() == 10 && digits[0] == '0' && digits[1] != '0';
}

bool PlusBeforeDigits(std::string_view text) {
    for (char c : text) {
        if (c == '+') return true;
        if (c >= '0' && c <= '9') return false;
    }
    return false;
}

// What the engine made of digits: changed, they were of the old plan.
NewNumber Renumbered(const NumberText& digits, const NumberText& renumbered) {
    if (renumbered.StartsWith("99")) return {NumberKind::nkUnrecognised, {}};
    if (IsNational(renumbered)) return {NumberKind::nkNational, renumbered, false, !(renumbered == digits)};
    return {};
}

NewNumber AfterOldAccess(NewNumber number) {
    number.oldAccess = true;
    number.renumbered = true;
    return number;
}

// The digits after a country code 33: eight of the old plan, nine of the
// new, or the new ten with their 0, as "+33 (0)1 ..." writes it.
NewNumber ReadFrench(const NumberText& rest, std::uint8_t origin) {
    if (rest.Length() == 8) return Renumbered({}, RenumberNumber(rest, origin));
    if (rest.Length() == 9 && rest[0] != '0') return {NumberKind::nkNational, NumberText("0") + rest};
    if (IsNational(rest)) return {NumberKind::nkNational, rest};
    return {};
}

bool FitsItsCountryCode(const NumberText& digits) {
    const std::size_t code = CountryCodeLength(digits.View());
    if (code == 0 || digits.Length() > kLongestInternational) return false;
    const std::size_t significant = digits.Length() - code;
    const NationalGrouping grouping = GroupingFor(digits.View().substr(0, code), significant);
    return grouping.known ? !grouping.sizes.empty() : significant >= kShortestSignificant;
}

NewNumber ReadInternational(const NumberText& digits, std::uint8_t origin) {
    if (digits.StartsWith("33")) return ReadFrench(digits.From(3), origin);
    const NumberText overseas = OverseasNational(digits);
    if (!overseas.Empty()) return {NumberKind::nkNational, overseas};
    if (FitsItsCountryCode(digits)) return {NumberKind::nkInternational, digits};
    return {};
}

}  // namespace

NewNumber ReadNewNumber(std::string_view typed, std::uint8_t origin) {
    const NumberText text(typed);
    const NumberText digits = ExtractDigits(text);
    if (PlusBeforeDigits(text.View())) return ReadInternational(digits, origin);
    if (digits.StartsWith("00")) return ReadInternational(digits.From(3), origin);
    // The engine's own threshold for the country code form; below it, 33 is a zone.
    if (digits.StartsWith("33") && digits.Length() >= 10) return ReadFrench(digits.From(3), origin);
    // 19 33 comes here too: the engine gives 00 33.
    const NumberText renumbered = RenumberNumber(digits, origin);
    if (renumbered.StartsWith("00")) return AfterOldAccess(ReadInternational(renumbered.From(3), origin));
    return Renumbered(digits, renumbered);
}

}  // namespace renumber
