#include "renumbernumber.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "origin.h"
#include "zonetable.h"

namespace renumber {
namespace {

struct HeadRule {
    std::string_view head;      // s[1..4]
    std::string_view prefix;    // replaces s[1..4]
};

bool HeadIsAnyOf(const NumberText& s, std::size_t length,
                 std::initializer_list<std::string_view> heads) {
    const std::string_view head = s.View().substr(0, length);
    for (std::string_view h : heads)
        if (head == h) return true;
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
    return HeadIsAnyOf(s, 3, {"510", "572", "574", "575"}) ||
           HeadIsAnyOf(s, 4, {"4165", "4994", "4996", "4997"});
}

// Province area exceptions, in row order so that the last row that applies
// wins; result is what the earlier rows gave.
NumberText ProvinceException(const NumberText& s, NumberText result) {
    if (HeadIsAnyOf(s, 3, {"581"})) result = NumberText("06") + s;
    if (s.StartsWith("4010")) result = NumberText("0657") + s.From(3);
    static constexpr std::array<HeadRule, 7> kKeepLastFour = {{
        {"7203", "065704"}, {"7997", "065497"}, {"8303", "065702"}, {"8877", "065477"},
        {"8999", "065499"}, {"9101", "065701"}, {"9136", "065736"},
    }};
    for (const HeadRule& rule : kKeepLastFour)
        if (s.StartsWith(rule.head)) result = NumberText(rule.prefix) + s.From(5);
    if (HeadIsAnyOf(s, 4, {"5417", "5418", "5790"})) result = NumberText("06") + s;
    return result;
}

NumberText EightDigits(const NumberText& s, std::uint8_t origin) {
    NumberText result = NumberText(LookupZonePrefix(s, origin)) + s;
    if (s.StartsWith("05")) result = NumberText("0800") + s.From(3);
    if (s.StartsWith("36")) result = NumberText("08") + s;
    if (s.StartsWith("3632")) result = NumberText("0802") + s.From(3);
    if (s.StartsWith("3633")) result = NumberText("0803") + s.From(3);
    if (s.StartsWith("3663")) result = NumberText("0801") + s.From(3);
    if (origin == kIleDeFrance && IleDeFranceMobile(s)) result = NumberText("06") + s;
    if (origin == kProvince) result = ProvinceException(s, result);
    return result;
}

NumberText InternationalAccess(const NumberText& s) {
    const std::string_view code = s.View().substr(2, 3);
    for (std::string_view national : {"590", "594", "596", "262", "508", "269"})
        if (code == national) return NumberText("0") + s.From(3);
    return NumberText("00") + s.From(3);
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
