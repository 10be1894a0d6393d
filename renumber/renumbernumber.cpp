#include "renumbernumber.h"

#include <array>
#include <initializer_list>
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

NumberText Apply(const NumberText& s, Rewrite rule) {
    NumberText result(rule.head);
    result.Append(s.From(rule.keptFrom).View());
    return result;
}

bool HeadIsAnyOf(const NumberText& s, std::initializer_list<std::string_view> heads) {
    for (std::string_view head : heads)
        if (s.StartsWith(head)) return true;
    return false;
}

NumberText ShortNumber(const NumberText& s) {
    if (s == "11") return "3611";
    if (s == "16") return "0";
    if (s == "19") return "00";
    return s;
}

// Ile-de-France area exceptions that move to the 06 prefix.
bool IleDeFranceMobile(const NumberText& s) {
    return HeadIsAnyOf(s, {"510", "572", "574", "575", "4165", "4994", "4996", "4997"});
}

// Province area exceptions, in row order so that the last row that applies
// wins; rule is what the earlier rows gave.
Rewrite ProvinceException(const NumberText& s, Rewrite rule) {
    if (s.StartsWith("581")) rule = {"06", 1};
    if (s.StartsWith("4010")) rule = {"0657", 3};
    static constexpr std::array<std::array<std::string_view, 2>, 7> kKeepLastFour = {{
        {"7203", "065704"}, {"7997", "065497"}, {"8303", "065702"}, {"8877", "065477"},
        {"8999", "065499"}, {"9101", "065701"}, {"9136", "065736"},
    }};
    for (const auto& [head, prefix] : kKeepLastFour)
        if (s.StartsWith(head)) rule = {prefix, 5};
    if (HeadIsAnyOf(s, {"5417", "5418", "5790"})) rule = {"06", 1};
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
    const NumberText rest = s.From(3);
    const bool national = HeadIsAnyOf(rest, {"590", "594", "596", "262", "508", "269"});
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
