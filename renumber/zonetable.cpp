#include "zonetable.h"

#include <array>

namespace renumber {
namespace {

// One row per key, in ascending order of key: the key, then the new prefix in
// Ile-de-France and in Province. An empty cell means no number with that key
// exists in that area.
struct ZoneRow {
    std::string_view key;
    std::string_view ileDeFrance;
    std::string_view province;
};

constexpr std::array<ZoneRow, kZoneRows> kRows = {{
    {"07", "06", "06"},  {"09", "06", "06"},  {"20", "", "03"},
    {"21", "", "03"},    {"22", "", "03"},    {"23", "", "03"},
    {"24", "", "03"},    {"25", "", "03"},    {"26", "", "03"},
    {"27", "", "03"},    {"28", "", "03"},    {"29", "", "03"},
    {"30", "01", ""},    {"31", "", "02"},    {"32", "", "02"},
    {"33", "", "02"},    {"34", "01", "05"},  {"35", "", "02"},
    {"36", "08", "08"},  {"37", "", "02"},    {"38", "", "02"},
    {"39", "01", "02"},  {"40", "01", "02"},  {"41", "01", "02"},
    {"42", "01", "04"},  {"43", "01", "02"},  {"44", "01", "03"},
    {"45", "01", "05"},  {"46", "01", "05"},  {"47", "01", "02"},
    {"48", "01", "02"},  {"49", "01", "05"},  {"50", "", "04"},
    {"51", "", "02"},    {"53", "01", "05"},  {"54", "", "02"},
    {"55", "01", "05"},  {"56", "", "05"},    {"57", "", "05"},
    {"58", "", "05"},    {"59", "", "05"},    {"60", "01", "03"},
    {"61", "", "05"},    {"62", "", "05"},    {"63", "", "05"},
    {"64", "01", ""},    {"65", "", "05"},    {"66", "", "04"},
    {"67", "", "04"},    {"68", "", "04"},    {"69", "01", "04"},
    {"70", "", "04"},    {"71", "", "04"},    {"72", "", "04"},
    {"73", "", "04"},    {"74", "", "04"},    {"75", "", "04"},
    {"76", "", "04"},    {"77", "", "04"},    {"78", "", "04"},
    {"79", "", "04"},    {"80", "", "03"},    {"81", "", "03"},
    {"82", "", "03"},    {"83", "", "03"},    {"84", "", "03"},
    {"85", "", "03"},    {"86", "", "03"},    {"87", "", "03"},
    {"88", "", "03"},    {"89", "", "03"},    {"90", "", "04"},
    {"91", "", "04"},    {"92", "", "04"},    {"93", "", "04"},
    {"94", "", "04"},    {"95", "", "04"},    {"96", "", "02"},
    {"97", "", "02"},    {"98", "", "02"},    {"99", "", "02"},
}};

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
        const std::string_view key = kRows[row - 1].key;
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

std::string_view ZoneKey(std::size_t row) { return kRows[row - 1].key; }
std::string_view ZoneProvince(std::size_t row) { return kRows[row - 1].province; }
std::string_view ZoneIleDeFrance(std::size_t row) { return kRows[row - 1].ileDeFrance; }

ShortString<2> LookupZonePrefix(const NumberText& key, std::uint8_t origin) {
    const std::size_t found = RowOfKey(key.View());
    if (found == 0) return {};
    std::string_view cell;
    switch (origin) {
    case kIleDeFrance: cell = kRows[found - 1].ileDeFrance; break;
    case kProvince: cell = kRows[found - 1].province; break;
    default: break;  // no prefix is known for any other area
    }
    return cell.empty() ? kUnrecognised : cell;
}

}  // namespace renumber
