// The library's interface as a program outside the build calls it: UTF-8
// in, a kind and a text out, and the finder's places in running text.
#include "ternavel/ternavel.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "namedrow.h"

namespace {

using Convert = ternavel_status (*)(const char*, size_t, ternavel_origin, ternavel_form, ternavel_result*);

// Calls the C interface directly and checks status, kind, text and byte counts. One parameterised
// test serves both conversion functions: a row carries the function to call, its arguments and the
// expected result. The tests after it take what a table cannot show: bytes taken, refused
// arguments, UTF-8 decoding, and a shape built up from pieces. The last ones scan text for numbers
// and links, where each search starts from an offset and gives back offsets into the same bytes,
// so a caller goes on from the end of the last find.
struct ConversionRow {
    const char* name;
    Convert convert;
    std::string_view text;
    ternavel_origin origin;
    ternavel_form form;
    ternavel_kind kind;
    std::string_view written;
    bool changed;
};

constexpr Convert kStored = ternavel_convert;
// Differs from kStored in what it makes of the same text: a value with a word before the number is
// converted here and is not a number there. In the DigitPastTheBox row the final 9 is the 24th
// character, one past the limit, so the number before it still converts.
constexpr Convert kTyped = ternavel_convert_typed;
constexpr auto kIdf = TERNAVEL_ILE_DE_FRANCE;
constexpr auto kProv = TERNAVEL_PROVINCE;
// The view covers a whole literal, so data() ends in a null and can be compared as a C string
// below.
constexpr std::string_view kMessage = "Le num\u00e9ro n'est pas reconnu !";

class Conversions : public testing::TestWithParam<ConversionRow> {};

// In every row, changed tells whether the written text differs from the input, not whether a
// number was converted: a refused value written as empty text counts as changed, while an empty
// input does not.
TEST_P(Conversions, SayWhatTheNumberIsAndWriteIt) {
    const ConversionRow& row = GetParam();
    ternavel_result result;
    // The result starts uninitialised, so the test must stop here if the call fails.
    ASSERT_EQ(row.convert(row.text.data(), row.text.size(), row.origin, row.form, &result), TERNAVEL_OK);
    EXPECT_EQ(result.kind, row.kind);
    // The length is in bytes and leaves out the closing null, which the next check looks for just
    // past it.
    EXPECT_EQ(std::string_view(result.text, result.length), row.written);
    EXPECT_EQ(result.text[result.length], '\0');
    EXPECT_EQ(result.changed != 0, row.changed);
}

// The origin decides only where the number does not: 45 67 89 01 becomes 01 45 67 89 01 from
// Île-de-France and 05 45 67 89 01 from the provinces, but with 16 1 before it a provincial origin
// still gives +33 1. Kinds without a number to write leave the text empty, even in the display
// form.
INSTANTIATE_TEST_SUITE_P(Stored, Conversions, testing::Values(
    ConversionRow{"OldNumber", kStored, "45 67 89 01", kIdf, TERNAVEL_FORM_NATIONAL, TERNAVEL_CONVERTED,
                  "01 45 67 89 01", true},
    ConversionRow{"OldPrefixOfParis", kStored, "16 1 45 67 89 01", kProv, TERNAVEL_FORM_INTERNATIONAL,
                  TERNAVEL_CONVERTED, "+33 1 45 67 89 01", true},
    ConversionRow{"OldAccessToFrance", kStored, "19 33 45 67 89 01", kIdf, TERNAVEL_FORM_E164, TERNAVEL_CONVERTED,
                  "+33145678901", true},
    ConversionRow{"CurrentInTheForm", kStored, "01 45 67 89 01", kProv, TERNAVEL_FORM_NATIONAL, TERNAVEL_CURRENT,
                  "01 45 67 89 01", false},
    ConversionRow{"CurrentInAnotherForm", kStored, "+33 1 45 67 89 01", kProv, TERNAVEL_FORM_TEL, TERNAVEL_CURRENT,
                  "tel:+33-1-45-67-89-01", true},
    ConversionRow{"Overseas", kStored, "0590 12 34 56", kProv, TERNAVEL_FORM_INTERNATIONAL, TERNAVEL_CURRENT,
                  "+590 590 12 34 56", true},
    ConversionRow{"Foreign", kStored, "+44 20 7946 0000", kProv, TERNAVEL_FORM_E164, TERNAVEL_FOREIGN,
                  "+442079460000", true},
    ConversionRow{"UnrecognisedZone", kStored, "20 12 34 56", kIdf, TERNAVEL_FORM_NATIONAL, TERNAVEL_UNRECOGNISED,
                  "", true},
    ConversionRow{"ShortNumber", kStored, "11", kProv, TERNAVEL_FORM_NATIONAL, TERNAVEL_NO_NEW_FORM, "", true},
    ConversionRow{"WordsBeside", kStored, "45 67 89 01 bureau", kProv, TERNAVEL_FORM_NATIONAL,
                  TERNAVEL_NOT_A_NUMBER, "", true},
    ConversionRow{"TwoNumbers", kStored, "45 67 89 01 / 45 67 89 02", kProv, TERNAVEL_FORM_NATIONAL,
                  TERNAVEL_TOO_LONG, "", true},
    ConversionRow{"NoDigit", kStored, "(n\u00e9ant)", kProv, TERNAVEL_FORM_NATIONAL, TERNAVEL_NO_NUMBER, "", true},
    ConversionRow{"Empty", kStored, "", kProv, TERNAVEL_FORM_NATIONAL, TERNAVEL_NO_NUMBER, "", false},
    ConversionRow{"DisplayOfAValue", kStored, "45 67 89 01", kProv, TERNAVEL_FORM_DISPLAY, TERNAVEL_CONVERTED,
                  "05 45 67 89 01", true},
    ConversionRow{"DisplayOfAValueWithWords", kStored, "t\u00e9l. 45 67 89 01", kProv, TERNAVEL_FORM_DISPLAY,
                  TERNAVEL_NOT_A_NUMBER, "", true}), RowName{});

// The box skips what is no digit, and reads no more than 23 characters.
INSTANTIATE_TEST_SUITE_P(Typed, Conversions, testing::Values(
    ConversionRow{"WordsSkipped", kTyped, "t\u00e9l. 45 67 89 01", kIdf, TERNAVEL_FORM_DISPLAY, TERNAVEL_CONVERTED,
                  "01 45 67 89 01", true},
    ConversionRow{"DigitPastTheBox", kTyped, "\u00e9\u00e9\u00e9\u00e9 45 67 89 01 ......9", kProv,
                  TERNAVEL_FORM_NATIONAL, TERNAVEL_CONVERTED, "05 45 67 89 01", true},
    ConversionRow{"TheMessage", kTyped, "20 12 34 56", kIdf, TERNAVEL_FORM_DISPLAY, TERNAVEL_UNRECOGNISED, kMessage,
                  true},
    ConversionRow{"ShownAsTyped", kTyped, "01 45 67 89 01", kProv, TERNAVEL_FORM_DISPLAY, TERNAVEL_CURRENT,
                  "01 45 67 89 01", false},
    ConversionRow{"GroupedForTheBox", kTyped, "0145678901", kProv, TERNAVEL_FORM_DISPLAY, TERNAVEL_CURRENT,
                  "01 45 67 89 01", true},
    ConversionRow{"NoNumberOfEitherPlan", kTyped, "52 12 34 56", kProv, TERNAVEL_FORM_DISPLAY, TERNAVEL_NO_NEW_FORM,
                  "52 12 34 56", false},
    ConversionRow{"ThePlusUnknownToTheBox", kTyped, "+33 1 45 67 89 01", kProv, TERNAVEL_FORM_DISPLAY,
                  TERNAVEL_NO_NEW_FORM, "33 1 45 67 89 01", true},
    ConversionRow{"ReadAsForeignAfterTheOldAccess", kTyped, "19 44 20 79 46 00 00", kIdf, TERNAVEL_FORM_E164,
                  TERNAVEL_UNCERTAIN, "+442079460000", true},
    ConversionRow{"ReadAsNothingAfterTheOldAccess", kTyped, "(1) 91 59 72 43", kIdf, TERNAVEL_FORM_NATIONAL,
                  TERNAVEL_UNCERTAIN, "", true}), RowName{});

TEST(TypedText, TakesTheBytesOfItsFirstCharacters) {
    const std::string typed = "\u00e9\u20ac" + std::string(30, '5');  // 2 and 3 bytes
    ternavel_result result;
    ASSERT_EQ(ternavel_convert_typed(typed.data(), typed.size(), kProv, TERNAVEL_FORM_DISPLAY, &result), TERNAVEL_OK);
    // The limit counts characters and taken counts bytes: 23 characters are the two accented ones,
    // of 2 and 3 bytes, and 21 of the 30 fives, 26 bytes in all. The stored function below takes
    // all 35.
    EXPECT_EQ(result.taken, 2u + 3u + 21u);
    ASSERT_EQ(ternavel_convert(typed.data(), typed.size(), kProv, TERNAVEL_FORM_NATIONAL, &result), TERNAVEL_OK);
    EXPECT_EQ(result.taken, typed.size());
}

TEST(BadArguments, AreRefusedAndNothingIsWritten) {
    ternavel_result result{};
    // A marker to show whether a refused call wrote to the result; it is checked before the first
    // call that succeeds.
    result.kind = 0xEE;
    EXPECT_EQ(ternavel_convert("45", 2, static_cast<ternavel_origin>(2), TERNAVEL_FORM_NATIONAL, &result),
              TERNAVEL_BAD_ORIGIN);
    EXPECT_EQ(ternavel_convert_typed("45", 2, kProv, static_cast<ternavel_form>(5), &result), TERNAVEL_BAD_FORM);
    EXPECT_EQ(ternavel_convert(nullptr, 2, kProv, TERNAVEL_FORM_NATIONAL, &result), TERNAVEL_BAD_ARGUMENT);
    EXPECT_EQ(result.kind, 0xEE);
    EXPECT_EQ(ternavel_convert_typed("45", 2, kProv, TERNAVEL_FORM_NATIONAL, nullptr), TERNAVEL_BAD_ARGUMENT);
    // A null text is refused with a length of 2 but accepted with 0, as an empty value.
    EXPECT_EQ(ternavel_convert(nullptr, 0, kProv, TERNAVEL_FORM_NATIONAL, &result), TERNAVEL_OK);
    EXPECT_EQ(result.kind, TERNAVEL_NO_NUMBER);
}

TEST(Utf8, IsReadAsEveryFunctionReadsIt) {
    EXPECT_STREQ(ternavel_unrecognised_message(), kMessage.data());
    // The literal is split because \xFF followed by a would read as one longer hexadecimal escape.
    // It holds 4 bytes: two for the accented letter, one that is not valid UTF-8, one for the last
    // letter.
    const std::string_view text = "\u00e9\xFF" "a";
    EXPECT_EQ(ternavel_character_count(text.data(), text.size()), 3u);
    std::size_t at = 0;
    EXPECT_EQ(ternavel_decode_utf8(text.data(), text.size(), &at), 0xE9u);
    // An invalid byte yields the replacement character and moves on by one byte, from 2 to 3, so
    // it counts as one character and the letter after it is still read.
    EXPECT_EQ(ternavel_decode_utf8(text.data(), text.size(), &at), 0xFFFDu);
    EXPECT_EQ(at, 3u);
    EXPECT_EQ(ternavel_decode_utf8(text.data(), text.size(), &at), 'a');
    EXPECT_EQ(ternavel_decode_utf8(text.data(), text.size(), &at), 0u);
}

// The kind is that of the pieces together, starting from a zeroed shape: blanks leave it without a
// number, digits make it too long, and a word added later outweighs the digits already seen.
TEST(StoredShape, JudgesAValueByAllItsPieces) {
    ternavel_shape shape{};
    EXPECT_EQ(ternavel_shape_kind(&shape), TERNAVEL_NO_NUMBER);
    ternavel_shape_add(&shape, "    ", 4);
    EXPECT_EQ(ternavel_shape_kind(&shape), TERNAVEL_NO_NUMBER);
    ternavel_shape_add(&shape, "45 67 89", 8);
    EXPECT_EQ(ternavel_shape_kind(&shape), TERNAVEL_TOO_LONG);
    ternavel_shape_add(&shape, " bureau", 7);
    EXPECT_EQ(ternavel_shape_kind(&shape), TERNAVEL_NOT_A_NUMBER);
}

// The views returned point into text, which must outlive them.
std::vector<std::string_view> Found(std::string_view text, unsigned edges) {
    ternavel_finder finder;
    // Not an ASSERT, since those return without a value and this function returns one.
    EXPECT_EQ(ternavel_finder_init(&finder, text.data(), text.size(), edges), TERNAVEL_OK);
    std::vector<std::string_view> numbers;
    ternavel_span span;
    for (std::size_t from = 0; ternavel_find_next(&finder, from, &span) == 1; from = span.end)
        numbers.push_back(text.substr(span.begin, span.end - span.begin));
    return numbers;
}

TEST(Finder, TakesOldNumbersWithTheirPrefixesAndLeavesTheRest) {
    const std::string_view text =
        "Appelez le 16 (1) 45.67.89.01 ou le 45-67-89-02, pas le 12 05 1996 10 ni www.a.invalid/45 67 89 03.";
    // The first number keeps its 16 (1) prefix and its own separators. The parentheses around the
    // vector stop the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(Found(text, 0), (std::vector<std::string_view>{"16 (1) 45.67.89.01", "45-67-89-02"}));
}

// The number fills the whole text, so it touches both edges. An open edge means the text may go on
// there, and what looks complete could be part of a longer number.
TEST(Finder, TakesNothingThatTouchesAnOpenEdge) {
    EXPECT_EQ(Found("45 67 89 01", 0).size(), 1u);
    EXPECT_TRUE(Found("45 67 89 01", TERNAVEL_OPEN_START).empty());
    EXPECT_TRUE(Found("45 67 89 01", TERNAVEL_OPEN_END).empty());
}

TEST(TelLinks, AreFoundWithTheirText) {
    const std::string_view page = "<p><a class=\"n\" href=\"tel:45678901;ext=2\">45 67 89 01</a></p>";
    ternavel_tel_link link;
    ASSERT_EQ(ternavel_find_tel_link(page.data(), page.size(), 0, &link), 1);
    // The URI range ends with the number and leaves out ;ext=2, so replacing those bytes would
    // keep the parameter.
    EXPECT_EQ(page.substr(link.uri, link.number_end - link.uri), "tel:45678901");
    EXPECT_EQ(page.substr(link.text, link.text_end - link.text), "45 67 89 01");
    EXPECT_EQ(ternavel_link_text_end(page.data(), page.size(), 0), link.text_end);
    EXPECT_EQ(ternavel_find_tel_link(page.data(), page.size(), link.text_end, &link), 0);
    const std::string_view cut = "<p>voir <a";
    EXPECT_EQ(ternavel_ends_in_link_tag(cut.data(), cut.size()), 1);
    EXPECT_EQ(ternavel_ends_in_link_tag(page.data(), page.size()), 0);
    // No link text ends within these bytes, which break off inside the tag, so the answer is a
    // marker and not an offset.
    EXPECT_EQ(ternavel_link_text_end(cut.data(), cut.size(), 0), TERNAVEL_BEYOND);
}

}  // namespace
