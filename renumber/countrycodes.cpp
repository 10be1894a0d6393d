/*
 * Tells how many leading digits form a country code, with one table look-up instead of a search.
 * The list of codes is expanded at compile time into a table indexed by three-digit values, and
 * CountryCodeLength pads or cuts its input to three digits to index it. CountryCodes hands out the
 * list itself.
 */
#include "countrycodes.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace renumber {
namespace {

// Recommendation E.164's list of assigned codes, reserved ones included (379
// for the Vatican); spare codes are not in it.
constexpr std::array<std::string_view, 217> kCountryCodes = {
    "1", "20", "211", "212", "213", "216", "218", "220", "221", "222", "223", "224", "225", "226", "227",
    "228", "229", "230", "231", "232", "233", "234", "235", "236", "237", "238", "239", "240", "241", "242",
    "243", "244", "245", "246", "247", "248", "249", "250", "251", "252", "253", "254", "255", "256", "257",
    "258", "260", "261", "262", "263", "264", "265", "266", "267", "268", "269", "27", "290", "291", "297",
    "298", "299", "30", "31", "32", "33", "34", "350", "351", "352", "353", "354", "355", "356", "357",
    "358", "359", "36", "370", "371", "372", "373", "374", "375", "376", "377", "378", "379", "380", "381",
    "382", "383", "385", "386", "387", "389", "39", "40", "41", "420", "421", "423", "43", "44", "45", "46",
    "47", "48", "49", "500", "501", "502", "503", "504", "505", "506", "507", "508", "509", "51", "52", "53",
    "54", "55", "56", "57", "58", "590", "591", "592", "593", "594", "595", "596", "597", "598", "599", "60",
    "61", "62", "63", "64", "65", "66", "670", "672", "673", "674", "675", "676", "677", "678", "679", "680",
    "681", "682", "683", "685", "686", "687", "688", "689", "690", "691", "692", "7", "800", "808", "81",
    "82", "84", "850", "852", "853", "855", "856", "86", "870", "878", "880", "881", "882", "883", "886",
    "888", "90", "91", "92", "93", "94", "95", "960", "961", "962", "963", "964", "965", "966", "967", "968",
    "970", "971", "972", "973", "974", "975", "976", "977", "979", "98", "991", "992", "993", "994", "995",
    "996", "998",
};
// The order is that of texts, not of numbers: 269 comes before 27. An array size larger than the
// list would leave empty texts at the end, which fail here too.
static_assert(std::is_sorted(kCountryCodes.begin(), kCountryCodes.end()));

constexpr std::size_t kLongestCode = 3;

// The length of the code that begins each three digits, 0 for none: found
// at once, as no code begins another.
constexpr std::array<std::uint8_t, 1000> kCodeLengths = [] {
    std::array<std::uint8_t, 1000> lengths{};
    for (std::string_view code : kCountryCodes) {
        std::size_t first = 0;
        for (char digit : code) first = first * 10 + static_cast<std::size_t>(digit - '0');
        std::size_t count = 1;
        // A code shorter than three digits fills a block: 33 gives first 330 and count 10, so
        // entries 330 to 339 hold 2, while 1 fills 100 to 199.
        for (std::size_t i = code.size(); i < kLongestCode; ++i) first *= 10, count *= 10;
        for (std::size_t i = 0; i < count; ++i) lengths[first + i] = static_cast<std::uint8_t>(code.size());
    }
    return lengths;
}();

}  // namespace

std::span<const std::string_view> CountryCodes() { return kCountryCodes; }

std::size_t CountryCodeLength(std::string_view digits) {
    std::size_t first = 0;
    for (std::size_t i = 0; i < kLongestCode; ++i) {
        // Places past the end read as 0. A character below '0' wraps to a large unsigned value, so
        // the one comparison that follows catches it too.
        const unsigned digit = i < digits.size() ? static_cast<unsigned char>(digits[i]) - unsigned{'0'} : 0;
        if (digit > 9) return 0;
        first = first * 10 + digit;
    }
    const std::size_t length = kCodeLengths[first];
    // Padding can complete a code that is not there: the lone digit 2 looks up 200, finds the
    // length 2 of code 20, and must give 0.
    return length <= digits.size() ? length : 0;
}

}  // namespace renumber
