/*
 * Checks ConvertForDisplay from typed bytes to shown text. A row passes through the cut to 23
 * bytes, the extraction of digits, the renumbering for the given origin and the grouping, in that
 * order. The outcome is the grouped number, or the message when that grouped text begins with 99,
 * whether the 99 was typed or marks an unrecognised number.
 */
#include "renumber/pipeline.h"

#include <gtest/gtest.h>

#include "namedrow.h"
#include "renumber/origin.h"

namespace renumber {
namespace {

// A view of the message, so that a row can expect it in the same field as a number.
constexpr std::string_view kMessage = kUnrecognisedMessage;

// One typed text under one origin; a text that matters under both areas needs two rows.
struct PipelineRow {
    const char* name;
    std::string_view typed;  // Windows-1252 bytes
    std::uint8_t origin;
    std::string_view shown;
};

class ConvertForDisplayRows : public testing::TestWithParam<PipelineRow> {};

TEST_P(ConvertForDisplayRows, ShowsTheNewNumberOrTheMessage) {
    const PipelineRow& row = GetParam();
    EXPECT_EQ(ConvertForDisplay(row.typed, row.origin), row.shown);
}

// The message depends on the text after grouping: 9912345 has seven digits and becomes 9 91 23 45,
// which no longer begins with 99 and is shown, while 991 is too short to group and gives the
// message. The cut counts bytes, not digits: 23 letters followed by 45678901 leave nothing to
// show. The country code row shows two steps at once: +33 4 56 78 90 1 is extracted as 3345678901,
// renumbered to 33145678901, then grouped behind its prefix.
INSTANTIATE_TEST_SUITE_P(Typed, ConvertForDisplayRows, testing::Values(
    PipelineRow{"Empty", "", kProvince, ""},
    PipelineRow{"EmptyIleDeFrance", "", kIleDeFrance, ""},
    PipelineRow{"LettersOnly", "abc", kProvince, ""},
    PipelineRow{"Punctuated", "01.23-45 67/89", kProvince, "01 23 45 67 89"},
    PipelineRow{"IleDeFrance", "45 67 89 01", kIleDeFrance, "01 45 67 89 01"},
    PipelineRow{"Province", "45 67 89 01", kProvince, "05 45 67 89 01"},
    PipelineRow{"Province02", "51 01 23 45", kProvince, "02 51 01 23 45"},
    PipelineRow{"Province03", "20.12.34.56", kProvince, "03 20 12 34 56"},
    PipelineRow{"Province04", "42 12 34 56", kProvince, "04 42 12 34 56"},
    PipelineRow{"EmptyCell", "20 12 34 56", kIleDeFrance, kMessage},
    PipelineRow{"ShortNumber", "11", kProvince, "3611"},
    PipelineRow{"TypedNinetyNine", "99", kProvince, kMessage},
    PipelineRow{"ShortNinetyNine", "991", kProvince, kMessage},
    PipelineRow{"PairsAfterNinetyNine", "9912345678", kProvince, kMessage},
    PipelineRow{"OddLengthNinetyNineShown", "9912345", kProvince, "9 91 23 45"},
    PipelineRow{"International", "19 44 12 34 56 78 9", kProvince, "00 4 41 23 45 67 89"},
    PipelineRow{"ListedCode", "19 590 12 34 56", kIleDeFrance, "05 90 12 34 56"},
    PipelineRow{"CountryCode", "+33 4 56 78 90 1", kIleDeFrance, "33 1 45 67 89 01"},
    PipelineRow{"CountryCodeNeverReplaced", "33 1 99 12 34 56", kProvince, "33 1 99 12 34 56"},
    PipelineRow{"CountryCodeInnerUnrecognised", "33 20 12 34 56", kIleDeFrance, kMessage},
    PipelineRow{"CountryCodeInnerOldPlan", "33 2 45 67 89 00", kProvince, "33 2 45 67 89 00"},
    PipelineRow{"CountryCodeNeedsTenDigits", "33 0 12 34 56", kProvince, "33 0 12 34 56"},
    PipelineRow{"ElevenDigitsNot161Unchanged", "16 2 45 67 89 01", kIleDeFrance,
                "1 62 45 67 89 01"},
    PipelineRow{"TwentyThreeDigitsKept", "12345678901234567890123", kProvince,
                "12345678901234567890123"},
    PipelineRow{"OnlyFirstTwentyThreeBytesCount", "4567890123456789012345678", kProvince,
                "45678901234567890123456"},
    PipelineRow{"DigitsAfterTheTwentyThirdIgnored", "abcdefghijklmnopqrstuvw45678901",
                kProvince, ""},
    PipelineRow{"AccentedLettersAreNotDigits", "t\xE9l. 45 67 89 01", kProvince,
                "05 45 67 89 01"},
    PipelineRow{"OtherOriginUnrecognised", "45 67 89 01", 2, kMessage},
    PipelineRow{"OtherOriginNewPlanUnaffected", "01 45 67 89 01", 2, "01 45 67 89 01"}),
    RowName{});

}  // namespace
}  // namespace renumber
