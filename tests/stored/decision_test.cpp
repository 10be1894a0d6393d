// A stored value is written anew only where it is an old French number
// renumbered; one already of today's plan keeps its bytes, and any other too,
// for a reason the report gives.
#include "stored/engine.h"

#include <gtest/gtest.h>

#include "namedrow.h"

namespace convert {
namespace {

// The rows of the two tables below run through one test body, which hands a value with its form
// and origin to DecideStoredNumber and compares verdict, reason and text. The tests after the
// tables call DecideNumber and DecideByShape directly, so that found text and values too long to
// hold are held to the same rule.
struct DecisionRow {
    const char* name;
    std::string_view value;
    ternavel_form form;
    std::uint8_t origin;
    Decision::Verdict verdict;
    Reason why;                // when left
    std::string_view written;  // in the form, when of today's plan
};

class StoredNumbers : public testing::TestWithParam<DecisionRow> {};

TEST_P(StoredNumbers, AreRewrittenOnlyWhenFrenchAndCertain) {
    const DecisionRow& row = GetParam();
    const Decision decision = DecideStoredNumber(row.value, {row.form, row.origin});
    EXPECT_EQ(decision.verdict, row.verdict);
    // The reason is compared for a left value only, so the reason in a row with another verdict
    // has no effect on the test.
    if (row.verdict == Decision::vdLeave) {
        EXPECT_EQ(decision.why, row.why);
    }
    // The text is compared whatever the verdict: a row that is left, or holds no number, also
    // demands an empty text, and a current one demands its number in the form asked for, though
    // the stored bytes stay.
    EXPECT_EQ(decision.text, row.written);
}

constexpr auto kIdf = TERNAVEL_ILE_DE_FRANCE;
constexpr auto kProv = TERNAVEL_PROVINCE;
constexpr auto kNational = TERNAVEL_FORM_NATIONAL;
constexpr auto kE164 = TERNAVEL_FORM_E164;
// Fills the reason where it is not compared. It is also a real reason, so rows that do expect it
// spell it out as Reason::rsNoNewForm.
constexpr Reason kAny = Reason::rsNoNewForm;

// From kIdf, "45 67 89 01" gains 01 in front. "19 33 45 67 89 01" loses 19 33 and becomes
// +33145678901. "+33 1 45 67 89 05" is already current, so it counts as vdCurrent even though the
// national form would write it differently.
INSTANTIATE_TEST_SUITE_P(French, StoredNumbers, testing::Values(
    DecisionRow{"OldNumberRewritten", "45 67 89 01", kNational, kIdf, Decision::vdRewrite, kAny, "01 45 67 89 01"},
    DecisionRow{"AlreadyInTheForm", "01 45 67 89 01", kNational, kProv, Decision::vdCurrent, kAny, "01 45 67 89 01"},
    DecisionRow{"CurrentInAnotherForm", "+33 1 45 67 89 05", kNational, kIdf, Decision::vdCurrent, kAny,
                "01 45 67 89 05"},
    DecisionRow{"OverseasFromAbroad", "+590 590 12 34 56", kNational, kProv, Decision::vdCurrent, kAny,
                "05 90 12 34 56"},
    DecisionRow{"OverseasBlockOf0976", "0976012345", kE164, kProv, Decision::vdCurrent, kAny, "+590976012345"},
    DecisionRow{"OldAccessToFrance", "19 33 45 67 89 01", kE164, kIdf, Decision::vdRewrite, kAny,
                "+33145678901"}), RowName{});

// A foreign number is known by + or 00; after the old 19, the digits 44 20 and so on are only
// unrecognised. Two numbers side by side make 16 digits and are too long. The last row has no
// digit at all, so it expects vdNoNumber, not vdLeave.
INSTANTIATE_TEST_SUITE_P(Left, StoredNumbers, testing::Values(
    DecisionRow{"ForeignWithPlus", "+49 1234 56789", kNational, kProv, Decision::vdLeave, Reason::rsForeign, ""},
    DecisionRow{"ForeignWithZeroZero", "0049 30 1234567", kE164, kProv, Decision::vdLeave, Reason::rsForeign, ""},
    DecisionRow{"ForeignOfATelUri", "+1-418-656-9254", TERNAVEL_FORM_TEL, kProv, Decision::vdLeave,
                Reason::rsForeign, ""},
    DecisionRow{"ForeignAlreadyInTheForm", "+442079460000", kE164, kProv, Decision::vdLeave, Reason::rsForeign, ""},
    DecisionRow{"ParisNumberReadAsForeign", "(1) 91 59 72 43", kE164, kIdf, Decision::vdLeave,
                Reason::rsUnrecognised, ""},
    DecisionRow{"ForeignAfterTheOldAccess", "19 44 20 79 46 00 00", kNational, kProv, Decision::vdLeave,
                Reason::rsUnrecognised, ""},
    DecisionRow{"UnrecognisedZone", "20 12 34 56", kNational, kIdf, Decision::vdLeave, Reason::rsUnrecognised, ""},
    DecisionRow{"ZeroZeroFittingNoCode", "001000", kE164, kProv, Decision::vdLeave, Reason::rsNoNewForm, ""},
    DecisionRow{"ShortNumber", "11", kNational, kProv, Decision::vdLeave, Reason::rsNoNewForm, ""},
    DecisionRow{"WordsBeside", "45 67 89 01 bureau", kNational, kProv, Decision::vdLeave, Reason::rsNotANumber, ""},
    DecisionRow{"LongerThanANumber", "45 67 89 01 / 45 67 89 02", kNational, kProv, Decision::vdLeave,
                Reason::rsTooLong, ""},
    DecisionRow{"NoDigit", "(néant)", kNational, kProv, Decision::vdNoNumber, kAny, ""}), RowName{});

// Running text hands over whatever it found; the same rule holds.
TEST(TypedNumbers, LeaveAForeignNumberAsForeign) {
    const Decision decision = DecideNumber("+49 30 1234567", {kNational, kProv});
    EXPECT_EQ(decision.verdict, Decision::vdLeave);
    EXPECT_EQ(decision.why, Reason::rsForeign);
}

// A value too long to hold is judged by what its pieces hold.
TEST(LongStoredValues, AreJudgedByTheirShape) {
    StoredShape digits;
    digits.Add(std::string(40000, '7'));
    EXPECT_EQ(DecideByShape(digits).why, Reason::rsTooLong);
    StoredShape words;
    words.Add(std::string(40000, ' '));
    EXPECT_EQ(DecideByShape(words).verdict, Decision::vdNoNumber);
    // The shape adds up over its pieces: this one joins the 40000 blanks already added, and the
    // verdict moves from vdNoNumber to vdLeave. The check on blanks alone must therefore come
    // first.
    words.Add("voir 45 67 89 01");
    EXPECT_EQ(DecideByShape(words).verdict, Decision::vdLeave);
    EXPECT_EQ(DecideByShape(words).why, Reason::rsNotANumber);
}

}  // namespace
}  // namespace convert
