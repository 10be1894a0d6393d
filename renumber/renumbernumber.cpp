#include "renumbernumber.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "origin.h"
#include "zonetable.h"

namespace renumber {
namespace {

// The fixed text a rule puts in front: at most eight characters, held in
// place so that it is written with one move.
struct Head {
    std::array<char, 8> chars{};
    std::size_t length = 0;

    constexpr Head() = default;
    constexpr Head(std::string_view text) : length(text.size()) {
        for (std::size_t i = 0; i < length; ++i) chars[i] = text[i];
    }
    constexpr Head(const char* text) : Head(std::string_view(text)) {}
    friend constexpr bool operator==(const Head&, const Head&) = default;
};

// What a rule makes of s: its head followed by the characters of s from
// index kept on. Nested forms compose their rules, so the new number is
// written once, at the end.
struct Rewrite {
    Head head;
    std::size_t kept = 0;
    friend constexpr bool operator==(const Rewrite&, const Rewrite&) = default;
};

constexpr Rewrite kUnchanged = {};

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

// The 8-digit rows after the first, in order: the area they hold in (or any),
// the heads they apply to, and what they make of the number.
constexpr int kAnyOrigin = -1;

struct EightDigitRow {
    int origin;
    std::array<const char*, 4> heads;  // unused places are null
    Rewrite rewrite;
};

constexpr std::array<EightDigitRow, 17> kEightDigitRows = {{
    {kAnyOrigin, {"05"}, {"0800", 2}},
    {kAnyOrigin, {"36"}, {"08", 0}},
    {kAnyOrigin, {"3632"}, {"0802", 2}},
    {kAnyOrigin, {"3633"}, {"0803", 2}},
    {kAnyOrigin, {"3663"}, {"0801", 2}},
    {kIleDeFrance, {"510", "572", "574", "575"}, {"06", 0}},
    {kIleDeFrance, {"4165", "4994", "4996", "4997"}, {"06", 0}},
    {kProvince, {"581"}, {"06", 0}},
    {kProvince, {"4010"}, {"0657", 2}},
    {kProvince, {"7203"}, {"065704", 4}},
    {kProvince, {"7997"}, {"065497", 4}},
    {kProvince, {"8303"}, {"065702", 4}},
    {kProvince, {"8877"}, {"065477", 4}},
    {kProvince, {"8999"}, {"065499", 4}},
    {kProvince, {"9101"}, {"065701", 4}},
    {kProvince, {"9136"}, {"065736", 4}},
    {kProvince, {"5417", "5418", "5790"}, {"06", 0}},
}};

// The rows read the origin and no more than the first four characters of the
// number, each a digit or not. So the rule for every such head, in each
// origin column (the two areas, then any other), is worked out when the
// program is built: the first row's zone prefix, then each later row that
// applies over the one before.
constexpr std::size_t kHeadCharacters = 4;
constexpr std::size_t kCharacterCodes = 11;  // the ten digits, then any other character
constexpr std::size_t kHeads = kCharacterCodes * kCharacterCodes * kCharacterCodes * kCharacterCodes;
constexpr std::size_t kOriginColumns = 3;

constexpr std::size_t CharacterCode(char c) {
    return c >= '0' && c <= '9' ? static_cast<std::size_t>(c - '0') : kCharacterCodes - 1;
}

// The first head that begins with text, and how many heads do.
constexpr std::pair<std::size_t, std::size_t> HeadsBeginningWith(std::string_view text) {
    std::size_t first = 0;
    std::size_t count = 1;
    for (std::size_t i = 0; i < kHeadCharacters; ++i) {
        first = first * kCharacterCodes + (i < text.size() ? CharacterCode(text[i]) : 0);
        if (i >= text.size()) count *= kCharacterCodes;
    }
    return {first, count};
}

struct EightDigitRules {
    std::array<Rewrite, 32> distinct{};
    std::size_t count = 0;
    std::array<std::array<std::uint8_t, kHeads>, kOriginColumns> ruleOf{};

    constexpr void Set(std::size_t column, std::string_view heads, const Rewrite& rule) {
        std::size_t index = 0;
        while (index < count && !(distinct[index] == rule)) ++index;
        if (index == count) distinct.at(count++) = rule;
        const auto [first, span] = HeadsBeginningWith(heads);
        for (std::size_t head = first; head < first + span; ++head)
            ruleOf[column][head] = static_cast<std::uint8_t>(index);
    }
};

constexpr EightDigitRules kEightDigitRules = [] {
    EightDigitRules rules;
    for (std::size_t column = 0; column < kOriginColumns; ++column) {
        const auto origin = static_cast<std::uint8_t>(column);
        for (std::size_t tens = 0; tens < kCharacterCodes; ++tens) {
            for (std::size_t units = 0; units < kCharacterCodes; ++units) {
                const char pair[] = {tens < 10 ? static_cast<char>('0' + tens) : 'x',
                                     units < 10 ? static_cast<char>('0' + units) : 'x'};
                rules.Set(column, {pair, 2}, {LookupZonePrefix(NumberText(std::string_view(pair, 2)), origin), 0});
            }
        }
        for (const EightDigitRow& row : kEightDigitRows) {
            if (row.origin != kAnyOrigin && row.origin != static_cast<int>(column)) continue;
            for (const char* head : row.heads)
                if (head != nullptr) rules.Set(column, head, row.rewrite);
        }
    }
    return rules;
}();

// For each of the first four places, the share of every byte in the index of
// a head: looked up, and summed without one place waiting on another.
constexpr std::array<std::array<std::uint16_t, 256>, kHeadCharacters> kPlaceValue = [] {
    std::array<std::array<std::uint16_t, 256>, kHeadCharacters> values{};
    std::size_t weight = kHeads;
    for (auto& place : values) {
        weight /= kCharacterCodes;
        for (std::size_t byte = 0; byte < place.size(); ++byte)
            place[byte] = static_cast<std::uint16_t>(CharacterCode(static_cast<char>(byte)) * weight);
    }
    return values;
}();

Rewrite EightDigits(std::string_view s, std::uint8_t origin) {
    const auto value = [&](std::size_t i) { return kPlaceValue[i][static_cast<unsigned char>(s[i])]; };
    const std::size_t head = (value(0) + value(1)) + (value(2) + value(3));
    const std::size_t column = std::min<std::size_t>(origin, kOriginColumns - 1);
    return kEightDigitRules.distinct[kEightDigitRules.ruleOf[column][head]];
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
    case 8: return EightDigits(s, origin);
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
