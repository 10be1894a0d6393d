#include "zonetable.h"

#include <array>

namespace renumber {
namespace {

// Row r of the table is index r - 1 of the three arrays. An empty cell means
// no number with that key exists in that area.
constexpr std::array<std::string_view, kZoneRows> kKeys = {
    "07", "09", "20", "21", "22", "23", "24", "25", "26",
    "27", "28", "29", "30", "31", "32", "33", "34", "35",
    "36", "37", "38", "39", "40", "41", "42", "43", "44",
    "45", "46", "47", "48", "49", "50", "51", "53", "54",
    "55", "56", "57", "58", "59", "60", "61", "62", "63",
    "64", "65", "66", "67", "68", "69", "70", "71", "72",
    "73", "74", "75", "76", "77", "78", "79", "80", "81",
    "82", "83", "84", "85", "86", "87", "88", "89", "90",
    "91", "92", "93", "94", "95", "96", "97", "98", "99",
};
constexpr std::array<std::string_view, kZoneRows> kProvinceCells = {
    "06", "06", "03", "03", "03", "03", "03", "03", "03",
    "03", "03", "03", "", "02", "02", "02", "05", "02",
    "08", "02", "02", "02", "02", "02", "04", "02", "03",
    "05", "05", "02", "02", "05", "04", "02", "05", "02",
    "05", "05", "05", "05", "05", "03", "05", "05", "05",
    "", "05", "04", "04", "04", "04", "04", "04", "04",
    "04", "04", "04", "04", "04", "04", "04", "03", "03",
    "03", "03", "03", "03", "03", "03", "03", "03", "04",
    "04", "04", "04", "04", "04", "02", "02", "02", "02",
};
constexpr std::array<std::string_view, kZoneRows> kIleDeFranceCells = {
    "06", "06", "", "", "", "", "", "", "",
    "", "", "", "01", "", "", "", "01", "",
    "08", "", "", "01", "01", "01", "01", "01", "01",
    "01", "01", "01", "01", "01", "", "", "01", "",
    "01", "", "", "", "", "01", "", "", "",
    "01", "", "", "", "", "01", "", "", "",
    "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "",
};

constexpr std::string_view kUnrecognised = "99";

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr std::size_t PairIndex(char tens, char units) {
    return static_cast<std::size_t>(tens - '0') * 10 + static_cast<std::size_t>(units - '0');
}

// The row whose key is each two-digit pair, 0 for none. Keys are all
// different, so this is the row a scan of every row would remember; a
// repeated key stops the build.
constexpr std::array<std::uint8_t, 100> kRowOfPair = [] {
    std::array<std::uint8_t, 100> rows{};
    for (std::size_t row = 1; row <= kZoneRows; ++row) {
        const std::string_view key = kKeys[row - 1];
        std::uint8_t& slot = rows[PairIndex(key[0], key[1])];
        if (slot != 0) throw "repeated key";
        slot = static_cast<std::uint8_t>(row);
    }
    return rows;
}();

std::size_t RowOfKey(std::string_view key) {
    if (key.size() < 2 || !IsDigit(key[0]) || !IsDigit(key[1])) return 0;
    return kRowOfPair[PairIndex(key[0], key[1])];
}

}  // namespace

std::string_view ZoneKey(std::size_t row) { return kKeys[row - 1]; }
std::string_view ZoneProvince(std::size_t row) { return kProvinceCells[row - 1]; }
std::string_view ZoneIleDeFrance(std::size_t row) { return kIleDeFranceCells[row - 1]; }

ShortString<2> LookupZonePrefix(const NumberText& key, std::uint8_t origin) {
    const std::size_t found = RowOfKey(key.View());
    if (found == 0) return {};
    std::string_view cell;
    switch (origin) {
    case kIleDeFrance: cell = kIleDeFranceCells[found - 1]; break;
    case kProvince: cell = kProvinceCells[found - 1]; break;
    default: break;  // no prefix is known for any other area
    }
    return cell.empty() ? kUnrecognised : cell;
}

}  // namespace renumber
