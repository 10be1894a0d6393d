// The full forms of a typed number: an old one renumbered with the origin,
// one already in the new plan or written with a country code kept, a
// foreign one grouped after its country code, and no form for what is
// neither French nor international. Every form reads back as itself.
#include "renumber/numberform.h"

#include <gtest/gtest.h>

#include <utility>

#include "namedrow.h"
#include "renumber/origin.h"

namespace renumber {
namespace {

// The origin matters only where the typed text doesn't say its own zone: "45 67 89 01" becomes 01
// 45 67 89 01 for kIdf and would become 05 45 67 89 01 for kProv. The four expected texts go
// together: a row leaves them all empty or fills them all.
struct FormRow {
    const char* name;
    std::string_view typed;  // Windows-1252
    std::uint8_t origin;
    std::string_view national;  // empty: no form at all
    std::string_view e164;
    std::string_view international;
    std::string_view tel;
};

// Both tests below run on each row of the three tables, so a row added to a table is checked for
// what is written and for what reads back.
class Forms : public testing::TestWithParam<FormRow> {};

// Converts the same typed text once per form, so a row fails form by form and shows whether the
// reading or only one of the writings is wrong.
TEST_P(Forms, AreWrittenAsEachFormWantsThem) {
    const FormRow& row = GetParam();
    EXPECT_EQ(ConvertToForm(row.typed, row.origin, NumberForm::nfNational), row.national);
    EXPECT_EQ(ConvertToForm(row.typed, row.origin, NumberForm::nfE164), row.e164);
    EXPECT_EQ(ConvertToForm(row.typed, row.origin, NumberForm::nfInternational), row.international);
    EXPECT_EQ(ConvertToForm(row.typed, row.origin, NumberForm::nfTel), row.tel);
}

TEST_P(Forms, ReadBackAsThemselves) {
    const FormRow& row = GetParam();
    // Each text is paired with its own form, since reading back is an identity only when the same
    // form is asked for again.
    const std::pair<NumberForm, std::string_view> forms[] = {{NumberForm::nfNational, row.national},
                                                             {NumberForm::nfE164, row.e164},
                                                             {NumberForm::nfInternational, row.international},
                                                             {NumberForm::nfTel, row.tel}};
    for (const auto& [form, text] : forms) {
        // The rows of the NoForm table have nothing to read back.
        if (!text.empty()) {
            EXPECT_EQ(ConvertToForm(text, kIleDeFrance, form), text);
        }
    }
}

constexpr std::uint8_t kIdf = kIleDeFrance;
constexpr std::uint8_t kProv = kProvince;

// The digit count and the access decide how 33 is read. "33 45 67 89 01" has ten digits, so 33 is
// the country code and the eight left are renumbered with the origin, giving 05 from the province.
// "33 12 34 56" has only eight, so 33 is the zone and gives 02 33. The access 16 overrides the
// origin: 16 (1) gives 01 from the province, and 16 33 gives 02 33 from Ile-de-France. After 19, a
// foreign number is split after its country code and its remaining digits stay together, except
// under code 1, grouped 3-3-4.
INSTANTIATE_TEST_SUITE_P(OldPlan, Forms, testing::Values(
    FormRow{"EightDigitsIleDeFrance", "45 67 89 01", kIdf, "01 45 67 89 01", "+33145678901",
            "+33 1 45 67 89 01", "tel:+33-1-45-67-89-01"},
    FormRow{"EightDigitsProvince", "45.67.89.01", kProv, "05 45 67 89 01", "+33545678901",
            "+33 5 45 67 89 01", "tel:+33-5-45-67-89-01"},
    FormRow{"ParisFromProvince", "16 (1) 45 67 89 01", kProv, "01 45 67 89 01", "+33145678901",
            "+33 1 45 67 89 01", "tel:+33-1-45-67-89-01"},
    FormRow{"OverseasByInternationalAccess", "19 590 12 34 56", kIdf, "05 90 12 34 56", "+590590123456",
            "+590 590 12 34 56", "tel:+590-590-12-34-56"},
    FormRow{"ForeignByInternationalAccess", "19 44 20 79 46 00 00", kIdf, "00 44 2079460000",
            "+442079460000", "+44 2079460000", "tel:+44-2079460000"},
    FormRow{"CountryCodeOfTwoDigitsKeptWhole", "19 49 30 1234567", kIdf, "00 49 301234567", "+49301234567",
            "+49 301234567", "tel:+49-301234567"},
    FormRow{"CountryCodeOfThreeDigitsKeptWhole", "19 352 26 12 34", kProv, "00 352 261234", "+352261234",
            "+352 261234", "tel:+352-261234"},
    FormRow{"NorthAmericanGroups", "19 1 418 656 9254", kProv, "00 1 418 656 9254", "+14186569254",
            "+1 418 656 9254", "tel:+1-418-656-9254"},
    FormRow{"CountryCodeAndEightDigits", "33 45 67 89 01", kProv, "05 45 67 89 01", "+33545678901",
            "+33 5 45 67 89 01", "tel:+33-5-45-67-89-01"},
    FormRow{"PlusCountryCodeAndEightDigits", "+33 20 12 34 56", kProv, "03 20 12 34 56", "+33320123456",
            "+33 3 20 12 34 56", "tel:+33-3-20-12-34-56"},
    FormRow{"InternationalAccessToFrance", "19 33 45 67 89 01", kIdf, "01 45 67 89 01", "+33145678901",
            "+33 1 45 67 89 01", "tel:+33-1-45-67-89-01"},
    FormRow{"InternationalAccessToParisInTheNewPlan", "19 33 1 45 67 89 01", kProv, "01 45 67 89 01",
            "+33145678901", "+33 1 45 67 89 01", "tel:+33-1-45-67-89-01"},
    FormRow{"ZoneThirtyThreeIsNoCountryCode", "33 12 34 56", kProv, "02 33 12 34 56", "+33233123456",
            "+33 2 33 12 34 56", "tel:+33-2-33-12-34-56"},
    FormRow{"SubscriberBeginningWith33", "16 33 12 34 56", kIdf, "02 33 12 34 56", "+33233123456",
            "+33 2 33 12 34 56", "tel:+33-2-33-12-34-56"}), RowName{});

// Overseas numbers leave 33 for their own code: +33 5 90 12 34 56 is 05 90 12 34 56 nationally,
// and so +590 590 12 34 56. +508 keeps just six digits, 0508 being dropped whole. +262 1 23 45 67
// 89 has the right length but no overseas prefix, so it stays under 262 as written, with 00 in the
// national form. Fifteen digits, country code included (2 + 13 for +49), is the longest number
// accepted. A plus after the digits doesn't make a number international: that row is still
// renumbered with its origin.
INSTANTIATE_TEST_SUITE_P(NewPlan, Forms, testing::Values(
    FormRow{"TenDigits", "01 45 67 89 01", kProv, "01 45 67 89 01", "+33145678901", "+33 1 45 67 89 01",
            "tel:+33-1-45-67-89-01"},
    FormRow{"PlusThirtyThreeMobile", "+33 6 12 34 56 78", kIdf, "06 12 34 56 78", "+33612345678",
            "+33 6 12 34 56 78", "tel:+33-6-12-34-56-78"},
    FormRow{"ZeroZeroThirtyThree", "0033 1 45 67 89 01", kProv, "01 45 67 89 01", "+33145678901",
            "+33 1 45 67 89 01", "tel:+33-1-45-67-89-01"},
    FormRow{"BracketedZero", "+33 (0)1 45 67 89 01", kProv, "01 45 67 89 01", "+33145678901",
            "+33 1 45 67 89 01", "tel:+33-1-45-67-89-01"},
    FormRow{"TelUri", "tel:+33-1-45-67-89-01", kProv, "01 45 67 89 01", "+33145678901",
            "+33 1 45 67 89 01", "tel:+33-1-45-67-89-01"},
    FormRow{"OverseasCountryCode", "+590 590 12 34 56", kProv, "05 90 12 34 56", "+590590123456",
            "+590 590 12 34 56", "tel:+590-590-12-34-56"},
    FormRow{"OverseasUnder33GoesUnderItsCode", "+33 5 90 12 34 56", kProv, "05 90 12 34 56",
            "+590590123456", "+590 590 12 34 56", "tel:+590-590-12-34-56"},
    FormRow{"SaintPierreWithItsCode", "+508 41 23 45", kProv, "05 08 41 23 45", "+508412345",
            "+508 41 23 45", "tel:+508-41-23-45"},
    FormRow{"Foreign", "+44 20 7946 0000", kProv, "00 44 2079460000", "+442079460000",
            "+44 2079460000", "tel:+44-2079460000"},
    FormRow{"ForeignWithZeroZero", "00 1 212 555 0100", kProv, "00 1 212 555 0100", "+12125550100",
            "+1 212 555 0100", "tel:+1-212-555-0100"},
    FormRow{"FifteenDigits", "+49 1234567890123", kProv, "00 49 1234567890123", "+491234567890123",
            "+49 1234567890123", "tel:+49-1234567890123"},
    FormRow{"OverseasCodeBeforeAParisNumber", "+262 1 23 45 67 89", kProv, "00 262 123 45 67 89",
            "+262123456789", "+262 123 45 67 89", "tel:+262-123-45-67-89"},
    FormRow{"PlusAfterTheDigits", "45 67 89 01+", kIdf, "01 45 67 89 01", "+33145678901",
            "+33 1 45 67 89 01", "tel:+33-1-45-67-89-01"}), RowName{});

// Near misses of the rows above, each to give an empty text in the four forms. +33 1 45 67 89
// leaves seven digits after the code, where eight or nine are read; +49 with fourteen more makes
// sixteen, one too many. "33 20 12 34 56" fails from Ile-de-France, though with a plus and from
// the province it gives 03 20. "(1) 91 59 72 43" has the digits 191597243: 19 is taken as the
// access and 1 as the country code, which leaves six digits where code 1 needs ten.
INSTANTIATE_TEST_SUITE_P(NoForm, Forms, testing::Values(
    FormRow{"Unrecognised", "20 12 34 56", kIdf, "", "", "", ""},
    FormRow{"CountryCodeUnrecognised", "33 20 12 34 56", kIdf, "", "", "", ""},
    FormRow{"ShortNumber", "11", kProv, "", "", "", ""},
    FormRow{"NoZoneKey", "52 12 34 56", kProv, "", "", "", ""},
    FormRow{"NineDigitsNotParis", "2 45 67 89 01", kProv, "", "", "", ""},
    FormRow{"CountryCodeOfBadLength", "+33 1 45 67 89", kProv, "", "", "", ""},
    FormRow{"CountryCodeWithZero", "+012345678", kProv, "", "", "", ""},
    FormRow{"MoreThanFifteenDigits", "+1234567890123456", kProv, "", "", "", ""},
    FormRow{"SixteenDigitsUnderACodeOfAnyLength", "+49 12345678901234", kProv, "", "", "", ""},
    FormRow{"TooShortForeign", "+123", kProv, "", "", "", ""},
    FormRow{"TooFewDigitsAfterItsCode", "+49 123", kProv, "", "", "", ""},
    FormRow{"ParisNumberReadAsNorthAmerican", "(1) 91 59 72 43", kIdf, "", "", "", ""},
    FormRow{"ZeroZeroAndTooFewDigits", "001000", kProv, "", "", "", ""},
    FormRow{"TelTooLongForItsCode", "tel:+1-80-43-36-15-09-36", kProv, "", "", "", ""},
    FormRow{"UnassignedCountryCode", "+422 123 45 67", kProv, "", "", "", ""},
    FormRow{"NineDigitsAfter33BeginningWithZero", "+33 0 12 34 56 78", kProv, "", "", "", ""},
    FormRow{"OverseasCodeOfTheWrongLength", "+590 590 12 34 5", kProv, "", "", "", ""},
    FormRow{"Empty", "", kProv, "", "", "", ""}), RowName{});

// Neither kind has a written form, so the tables above cannot tell them apart; only the kind
// separates a number the renumbering doesn't recognise from a text like 11, which it has nothing
// for. The mark must also survive a leading +33.
TEST(NewNumber, TheWindowsOwnUnrecognisedMarkIsTold) {
    EXPECT_EQ(ReadNewNumber("20 12 34 56", kIleDeFrance).kind, NumberKind::nkUnrecognised);
    EXPECT_EQ(ReadNewNumber("+33 20 12 34 56", kIleDeFrance).kind, NumberKind::nkUnrecognised);
    EXPECT_EQ(ReadNewNumber("11", kIleDeFrance).kind, NumberKind::nkNone);
}

// A number after the old access 19 may be an old one read amiss; one written
// with + or 00 is foreign as written.
TEST(NewNumber, TheOldInternationalAccessIsTold) {
    // The flag follows the digits, not the brackets: 191597243 begins with 19 although it was
    // typed as (1) 91. It is set even though this number gets no form.
    EXPECT_TRUE(ReadNewNumber("(1) 91 59 72 43", kIleDeFrance).oldAccess);
    EXPECT_TRUE(ReadNewNumber("19 44 20 79 46 00 00", kIleDeFrance).oldAccess);
    // The same British number as above: only the way it is introduced differs, so the flag cannot
    // come from the country code.
    EXPECT_FALSE(ReadNewNumber("+44 20 79 46 00 00", kIleDeFrance).oldAccess);
    EXPECT_FALSE(ReadNewNumber("00 44 20 79 46 00 00", kIleDeFrance).oldAccess);
    EXPECT_FALSE(ReadNewNumber("45 67 89 01", kIleDeFrance).oldAccess);
}

// Digits that ReadNewNumber would never give still get no form that cuts them.
TEST(FormatNewNumber, GivesNoFormToDigitsPastANumberText) {
    // Made by hand with 23 digits, eight past the limit of fifteen. The formatter has to refuse
    // them itself, without counting on the reader's checks: a number cut to fit would look
    // complete and dial someone else.
    const NewNumber made{NumberKind::nkInternational, NumberText("49123456789012345678901"), false};
    for (NumberForm form : {NumberForm::nfNational, NumberForm::nfE164, NumberForm::nfInternational, NumberForm::nfTel})
        EXPECT_EQ(FormatNewNumber(made, form), "") << int(form);
}

}  // namespace
}  // namespace renumber
