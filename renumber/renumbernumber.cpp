#include "renumbernumber.h"

#include <algorithm>
#include <string_view>

#include "eightdigitrule.h"
#include "origin.h"
#include "rewrite.h"

namespace renumber {
namespace {

// Whether s begins with the literal head, compared a character at a time:
// s was just written a character at a time, and a wider read of it would
// wait for those writes to complete.
template <std::size_t N>
constexpr bool Begins(std::string_view s, const char (&head)[N]) {
    if (s.size() < N - 1) return false;
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (s[i] != head[i]) return false;
    return true;
}

template <std::size_t... N>
constexpr bool HeadIsAnyOf(std::string_view s, const char (&... heads)[N]) {
    return (Begins(s, heads) || ...);
}

constexpr Rewrite ShortNumber(std::string_view s) {
    if (s == "11") return {"3611", 2};
    if (s == "16") return {"0", 2};
    if (s == "19") return {"00", 2};
    return kUnchanged;
}

Rewrite InternationalAccess(std::string_view s) {
    // s begins with 19: the code is what follows.
    const bool national = HeadIsAnyOf(s, "19590", "19594", "19596", "19262", "19508", "19269");
    return {national ? "0" : "00", 2};
}

Rewrite RuleFor(std::string_view s, std::uint8_t origin);

// The character at index i of what rule makes of s.
char CharOf(const Rewrite& rule, std::string_view s, std::size_t i) {
    if (i < rule.head.length) return rule.head.chars[i];
    i -= rule.head.length;
    return rule.kept + i < s.size() ? s[rule.kept + i] : '\0';
}

Rewrite CountryCode33(std::string_view s, std::uint8_t origin) {
    if (s[2] == '1') return kUnchanged;
    Rewrite inner = RuleFor(s.substr(2), origin);
    inner.kept += 2;
    // An unrecognised inner number stays recognisable as such, and one that
    // stayed in the old plan keeps every digit that was typed.
    if (CharOf(inner, s, 0) == '9' && CharOf(inner, s, 1) == '9') return inner;
    if (CharOf(inner, s, 0) != '0') return kUnchanged;
    // "33", then the inner number without its leading 0.
    if (inner.head.length == 0) return {Head("33"), inner.kept + 1};
    Rewrite rule = {Head("33"), inner.kept};
    std::copy_n(inner.head.chars.begin() + 1, 6, rule.head.chars.begin() + 2);
    rule.head.length = inner.head.length + 1;
    return rule;
}

Rewrite Prefixed(std::string_view s, std::size_t prefix, std::uint8_t origin) {
    Rewrite inner = RuleFor(s.substr(prefix), origin);
    inner.kept += prefix;
    return inner;
}

Rewrite RuleFor(std::string_view s, std::uint8_t origin) {
    const std::size_t n = s.size();
    if (Begins(s, "19") && n >= 6) return InternationalAccess(s);
    if (Begins(s, "33") && n >= 10) return CountryCode33(s, origin);
    switch (n) {
    case 2: return ShortNumber(s);
    case 8: return EightDigitRule(s, origin);
    case 9: return s[0] == '1' ? Prefixed(s, 1, kIleDeFrance) : kUnchanged;
    case 10: return Begins(s, "16") ? Prefixed(s, 2, kProvince) : kUnchanged;
    case 11: return Begins(s, "161") ? Prefixed(s, 3, kIleDeFrance) : kUnchanged;
    default: return kUnchanged;
    }
}

}  // namespace

NumberText RenumberNumber(const NumberText& number, std::uint8_t origin) {
    const std::string_view s = number.View();
    const Rewrite rule = RuleFor(s, origin);
    const std::string_view tail = s.substr(rule.kept);
    const std::size_t length = std::min(rule.head.length + tail.size(), NumberText::capacity);
    return NumberText::Written(length, [&](char* out) {
        std::copy_n(rule.head.chars.begin(), rule.head.chars.size(), out);
        CopyChars(tail.data(), length - rule.head.length, out + rule.head.length);
    });
}

}  // namespace renumber
