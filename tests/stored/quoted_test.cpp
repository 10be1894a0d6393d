// Names and texts quoted for a terminal: nothing in them can move the
// cursor, change colours or pass for another name.
#include "stored/quoted.h"

#include <gtest/gtest.h>

#include "namedrow.h"

namespace convert {
namespace {

struct QuotedRow {
    const char* name;
    std::string_view text;
    std::string_view quoted;
};

class Quoting : public testing::TestWithParam<QuotedRow> {};

TEST_P(Quoting, EscapesWhatATerminalWouldObey) {
    EXPECT_EQ(Quoted(GetParam().text), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(Texts, Quoting, testing::Values(
    QuotedRow{"Plain", "contacts.vcf", "\u00ab contacts.vcf \u00bb"},
    QuotedRow{"AccentsStay", "r\u00e9pertoire/t\u00e9l.csv", "\u00ab r\u00e9pertoire/t\u00e9l.csv \u00bb"},
    QuotedRow{"Escape", "a\x1b[31mb", "\u00ab a\\x1B[31mb \u00bb"},
    QuotedRow{"LineEnds", "a\nb\rc\td", "\u00ab a\\nb\\rc\\td \u00bb"},
    QuotedRow{"Backslash", "a\\n", "\u00ab a\\\\n \u00bb"},
    QuotedRow{"Delete", "a\x7f", "\u00ab a\\x7F \u00bb"},
    QuotedRow{"C1ControlInUtf8", "a\u009bb", "\u00ab a\\u009Bb \u00bb"},
    QuotedRow{"NotUtf8", "a\xe9\xff", "\u00ab a\\xE9\\xFF \u00bb"},
    QuotedRow{"ReplacementCharacterItself", "\ufffd", "\u00ab \ufffd \u00bb"},
    QuotedRow{"OverlongEscapeBytes", "\xe0\x80\x9b", "\u00ab \\xE0\\x80\\x9B \u00bb"}), RowName{});

}  // namespace
}  // namespace convert
