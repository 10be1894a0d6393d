#include "eightdigitrule.h"

#include <algorithm>
#include <array>
#include <utility>

#include "origin.h"
#include "zonetable.h"

namespace renumber {
namespace {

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
                const char chars[] = {tens < 10 ? static_cast<char>('0' + tens) : 'x',
                                      units < 10 ? static_cast<char>('0' + units) : 'x'};
                const NumberText pair(std::string_view(chars, 2));
                rules.Set(column, pair, {LookupZonePrefix(pair, origin), 0});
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

}  // namespace

Rewrite EightDigitRule(std::string_view s, std::uint8_t origin) {
    const auto value = [&](std::size_t i) { return kPlaceValue[i][static_cast<unsigned char>(s[i])]; };
    const std::size_t head = (value(0) + value(1)) + (value(2) + value(3));
    const std::size_t column = std::min<std::size_t>(origin, kOriginColumns - 1);
    return kEightDigitRules.distinct[kEightDigitRules.ruleOf[column][head]];
}

}  // namespace renumber
