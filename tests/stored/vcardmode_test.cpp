// vCard's TEL values by the card's version and as they are folded: the tel
// form gives a URI only where a vCard 4.0 property says VALUE=uri; the names,
// groups, quoted parameters and folds of a content line are read wherever
// they fall, and no line that a new value ends on grows past 75 octets.
#include <gtest/gtest.h>

#include <string>

#include "conversionrun.h"
#include "namedrow.h"

namespace {

using convert::InputMode;

struct VcardRow {
    const char* name;
    ternavel_form form;
    std::string input;
    std::string out;
};

class Vcard : public testing::TestWithParam<VcardRow> {};

// Whole lines, and lines in pieces of a buffer that holds none of the
// longer ones.
TEST_P(Vcard, WritesTheValueWhereItStands) {
    const VcardRow& row = GetParam();
    for (std::size_t capacity : {std::size_t{16}, convert::LineReader::kCapacity}) {
        const ConversionRun run = RunConversion(Settings(InputMode::imVcard, row.form), row.input, capacity);
        EXPECT_EQ(run.outcome, convert::Outcome::ocConverted) << capacity;
        EXPECT_EQ(run.out, row.out) << capacity;
        EXPECT_TRUE(run.left.empty()) << capacity;
    }
}

std::string Card(std::string_view version, std::string_view tel) {
    return "BEGIN:VCARD\r\nVERSION:" + std::string(version) + "\r\nFN:Mairie\r\n" + std::string(tel) + "\r\nEND:VCARD\r\n";
}

constexpr ternavel_form kTel = TERNAVEL_FORM_TEL;

INSTANTIATE_TEST_SUITE_P(Versions, Vcard, testing::Values(
    VcardRow{"Text21GetsInternationalText", kTel, Card("2.1", "TEL;WORK:45 67 89 01"),
             Card("2.1", "TEL;WORK:+33 1 45 67 89 01")},
    VcardRow{"Text30GetsInternationalText", kTel, Card("3.0", "TEL;TYPE=work:45 67 89 01"),
             Card("3.0", "TEL;TYPE=work:+33 1 45 67 89 01")},
    VcardRow{"Uri30StillText", kTel, Card("3.0", "TEL;VALUE=uri:45 67 89 01"),
             Card("3.0", "TEL;VALUE=uri:+33 1 45 67 89 01")},
    VcardRow{"Text40GetsInternationalText", kTel, Card("4.0", "TEL;TYPE=work:45 67 89 01"),
             Card("4.0", "TEL;TYPE=work:+33 1 45 67 89 01")},
    VcardRow{"Uri40GetsUri", kTel, Card("4.0", "TEL;VALUE=uri;TYPE=work:45 67 89 01"),
             Card("4.0", "TEL;VALUE=uri;TYPE=work:tel:+33-1-45-67-89-01")},
    VcardRow{"Uri40WithoutCase", kTel, Card("4.0", "tel;type=work;value=URI:45 67 89 01"),
             Card("4.0", "tel;type=work;value=URI:tel:+33-1-45-67-89-01")},
    VcardRow{"Uri40InQuotesIsNoParameter", kTel, Card("4.0", "TEL;LABEL=\"a;VALUE=uri;b\":45 67 89 01"),
             Card("4.0", "TEL;LABEL=\"a;VALUE=uri;b\":+33 1 45 67 89 01")},
    VcardRow{"Uri40FoldedParameters", kTel, Card("4.0", "TEL;TYPE=work\r\n ;VALUE=uri:45 67 89 01"),
             Card("4.0", "TEL;TYPE=work\r\n ;VALUE=uri:tel:+33-1-45-67-89-01")},
    VcardRow{"UriValueStaysUriIn30", kTel, Card("3.0", "TEL;VALUE=uri:tel:45-67-89-01"),
             Card("3.0", "TEL;VALUE=uri:tel:+33-1-45-67-89-01")},
    VcardRow{"EachCardItsVersion", kTel,
             Card("4.0", "TEL;VALUE=uri:45 67 89 01") + Card("3.0", "TEL;VALUE=uri:45 67 89 02"),
             Card("4.0", "TEL;VALUE=uri:tel:+33-1-45-67-89-01") + Card("3.0", "TEL;VALUE=uri:+33 1 45 67 89 02")},
    VcardRow{"ANewCardForgetsTheLastVersion", kTel,
             Card("4.0", "TEL:45 67 89 01") + "BEGIN:VCARD\r\nTEL;VALUE=uri:45 67 89 02\r\nEND:VCARD\r\n",
             Card("4.0", "TEL:+33 1 45 67 89 01") + "BEGIN:VCARD\r\nTEL;VALUE=uri:+33 1 45 67 89 02\r\nEND:VCARD\r\n"},
    VcardRow{"OtherFormsAsAsked", TERNAVEL_FORM_E164, Card("2.1", "TEL:45 67 89 01"),
             Card("2.1", "TEL:+33145678901")}), RowName{});

constexpr ternavel_form kNational = TERNAVEL_FORM_NATIONAL;

// "45 67 89 01" becomes "01 45 67 89 01", three octets longer; a line of
// `before` octets before the value.
std::string LineOf(std::size_t before) { return "TEL;X-A=" + std::string(before - 9, 'a') + ":"; }

INSTANTIATE_TEST_SUITE_P(Folds, Vcard, testing::Values(
    VcardRow{"FoldedWithATab", kNational, "TEL:45 67\r\n\t89 01\r\n", "TEL:01 45 67 89 01\r\n"},
    VcardRow{"FoldedWithLineFeeds", kNational, "TEL:45 67\n 89 01\n", "TEL:01 45 67 89 01\n"},
    VcardRow{"ExactlySeventyFiveOctets", kNational, LineOf(61) + "45 67 89 01\r\n", LineOf(61) + "01 45 67 89 01\r\n"},
    VcardRow{"SeventySixOctetsFoldAtSeventyFive", kNational, LineOf(62) + "45 67 89 01\r\n",
             LineOf(62) + "01 45 67 89 0\r\n 1\r\n"},
    VcardRow{"FoldKeepsTheLineEnd", kNational, LineOf(62) + "45 67 89 01\n", LineOf(62) + "01 45 67 89 0\n 1\n"},
    VcardRow{"LastLineFoldsWithTheFilesLineEnd", kNational, "N:Mairie\n" + LineOf(62) + "45 67 89 01",
             "N:Mairie\n" + LineOf(62) + "01 45 67 89 0\n 1"},
    VcardRow{"FoldedValueAtSeventyFive", kNational, LineOf(70) + "45 67\r\n  89 01\r\n",
             LineOf(70) + "01 45\r\n  67 89 01\r\n"},
    VcardRow{"FoldNotAtSeventyFiveFitsOneLine", kNational, "TEL;TYPE=work:45 67\r\n 89 01\r\n",
             "TEL;TYPE=work:01 45 67 89 01\r\n"},
    VcardRow{"LongLineGrowsNoLonger", kNational, LineOf(80) + "45\r\n 67 89 01\r\n",
             LineOf(80) + "\r\n 01 45 67 89 01\r\n"},
    VcardRow{"LongValueFoldedEverySeventyFive", kNational, "TEL;VALUE=uri:tel:45-67-89-01;x-a=" + std::string(120, 'a') + "\n",
             "TEL;VALUE=uri:tel:+33-1-45-67-89-01;x-a=" + std::string(35, 'a') + "\n " + std::string(74, 'a') + "\n " +
                 std::string(11, 'a') + "\n"},
    VcardRow{"FoldsBeforeTheValueStay", kNational, "TEL;TYPE=wo\r\n rk:45 67 89 01\r\n",
             "TEL;TYPE=wo\r\n rk:01 45 67 89 01\r\n"},
    VcardRow{"FoldedTwiceInARow", kNational, "TEL;TYPE=wo\r\n \r\n rk:45 67 \r\n \r\n 89 01\r\n",
             "TEL;TYPE=wo\r\n \r\n rk:01 45 67 89 01\r\n"}), RowName{});

INSTANTIATE_TEST_SUITE_P(Names, Vcard, testing::Values(
    VcardRow{"GroupWithAHyphen", kNational, "item-1.TEL:45 67 89 01\r\n", "item-1.TEL:01 45 67 89 01\r\n"},
    VcardRow{"GroupOfLettersAndDigitsFromFirstToLast", kNational, "a0Az9Z.TEL:45 67 89 01\r\n",
             "a0Az9Z.TEL:01 45 67 89 01\r\n"},
    VcardRow{"QuotedColonInParameters", kNational, "TEL;LABEL=\"Accueil : 9h\":45 67 89 01\r\n",
             "TEL;LABEL=\"Accueil : 9h\":01 45 67 89 01\r\n"},
    VcardRow{"QuotedColonInFoldedParameters", kNational, "TEL;LABEL=\"Accueil : 9h\";TYPE=work:45 67\r\n 89 01\r\n",
             "TEL;LABEL=\"Accueil : 9h\";TYPE=work:01 45 67 89 01\r\n"},
    VcardRow{"NameFoldedBeforeItsSemicolon", kNational, "TEL\r\n ;TYPE=work:45 67 89 01\r\n",
             "TEL\r\n ;TYPE=work:01 45 67 89 01\r\n"},
    VcardRow{"NameFoldedWithin", kNational, "TE\r\n L:45 67 89 01\r\n", "TE\r\n L:01 45 67 89 01\r\n"},
    VcardRow{"OtherNameFolded", kNational, "NO\r\n TE:45 67 89 01\r\n", "NO\r\n TE:45 67 89 01\r\n"},
    VcardRow{"OtherNameEndingInTel", kNational, "item1.X-TEL:45 67 89 01\r\n", "item1.X-TEL:45 67 89 01\r\n"}),
    RowName{});

// A value this long is no number: copied, and named by its beginning.
TEST(VcardTooLong, IsReportedWhetherItsLineComesWholeOrInPieces) {
    const std::string value = "45 67 89 01" + std::string(5000, '1');
    const std::string input = "BEGIN:VCARD\r\nTEL:" + value + "\r\nEND:VCARD\r\n";
    for (std::size_t capacity : {std::size_t{64}, convert::LineReader::kCapacity}) {
        const ConversionRun run = RunConversion(Settings(InputMode::imVcard, kNational), input, capacity);
        EXPECT_EQ(run.out, input) << capacity;
        ASSERT_EQ(run.left.size(), 1u) << capacity;
        EXPECT_EQ(run.left[0], (LeftNumber{2, value.substr(0, 256), convert::Reason::rsTooLong})) << capacity;
    }
}

}  // namespace
