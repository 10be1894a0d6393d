#include "renumbernumber.h"

#include <string_view>

#include "origin.h"
#include "zonetable.h"

namespace renumber {
namespace {

// A rule's result: a fixed head followed by s from a position on.
struct Rewrite {
    std::string_view head;
    std::size_t keptFrom;
};

// Every rule keeps at least the last four of at least six characters.
NumberText Apply(const NumberText& s, Rewrite rule) {
    NumberText result(rule.head);
    result.Append(s.View().substr(rule.keptFrom - 1));
    return result;
}

template <std::size_t... N>
bool HeadIsAnyOf(const NumberText& s, const char (&... heads)[N]) {
    return (s.StartsWith(heads) || ...);
}

NumberText ShortNumber(const NumberText& s) {
    if (s == "11") return "3611";
    if (s == "16") return "0";
    if (s == "19") return "00";
    return s;
}

// Ile-de-France area exceptions that move to the 06 prefix.
bool IleDeFranceMobile(const NumberText& s) {
    return HeadIsAnyOf(s, "510", "572", "574", "575", "4165", "4994", "4996", "4997");
}

// Province area exceptions, in row order so that the last row that applies
// wins; rule is what the earlier rows gave.
Rewrite ProvinceException(const NumberText& s, Rewrite rule) {
    if (s.StartsWith("581")) rule = {"06", 1};
    if (s.StartsWith("4010")) rule = {"0657", 3};
    if (s.StartsWith("7203")) rule = {"065704", 5};
    if (s.StartsWith("7997")) rule = {"065497", 5};
    if (s.StartsWith("8303")) rule = {"065702", 5};
    if (s.StartsWith("8877")) rule = {"065477", 5};
    if (s.StartsWith("8999")) rule = {"065499", 5};
    if (s.StartsWith("9101")) rule = {"065701", 5};
    if (s.StartsWith("9136")) rule = {"065736", 5};
    if (HeadIsAnyOf(s, "5417", "5418", "5790")) rule = {"06", 1};
    return rule;
}

// The rows in order, every one that applies replacing the result; the
// result is built once, from the last.
NumberText EightDigits(const NumberText& s, std::uint8_t origin) {
    const ShortString<2> zone = LookupZonePrefix(s, origin);
    Rewrite rule = {zone.View(), 1};
    if (s.StartsWith("05")) rule = {"0800", 3};
    if (s.StartsWith("36")) rule = {"08", 1};
    if (s.StartsWith("3632")) rule = {"0802", 3};
    if (s.StartsWith("3633")) rule = {"0803", 3};
    if (s.StartsWith("3663")) rule = {"0801", 3};
    if (origin == kIleDeFrance && IleDeFranceMobile(s)) rule = {"06", 1};
    if (origin == kProvince) rule = ProvinceException(s, rule);
    return Apply(s, rule);
}

NumberText InternationalAccess(const NumberText& s) {
    // s begins with 19: the code is what follows.
    const bool national = HeadIsAnyOf(s, "19590", "19594", "19596", "19262", "19508", "19269");
    return Apply(s, {national ? "0" : "00", 3});
}

NumberText CountryCode33(const NumberText& s, std::uint8_t origin) {
    if (s.At(3) == '1') return s;
    const NumberText inner = RenumberNumber(s.From(3), origin);
    // An unrecognised inner number stays recognisable as such, and one that
    // stayed in the old plan has no leading 0 to drop: keep what was typed.
    if (inner.StartsWith("99")) return inner;
    if (!inner.StartsWith("0")) return s;
    return NumberText("33") + inner.From(2);
}

}  // namespace

NumberText RenumberNumber(const NumberText& number, std::uint8_t origin) {
    const NumberText& s = number;
    const std::size_t n = s.Length();
    if (s.StartsWith("19") && n >= 6) return InternationalAccess(s);
    if (s.StartsWith("33") && n >= 10) return CountryCode33(s, origin);
    switch (n) {
    case 2: return ShortNumber(s);
    case 8: return EightDigits(s, origin);
    case 9: return s.At(1) == '1' ? RenumberNumber(s.Copy(2, 8), kIleDeFrance) : s;
    case 10: return s.StartsWith("16") ? RenumberNumber(s.Copy(3, 8), kProvince) : s;
    case 11: return s.StartsWith("161") ? RenumberNumber(s.Copy(4, 8), kIleDeFrance) : s;
    default: return s;
    }
}

}  // namespace renumber
