// vCard's TEL values by the card's version and as they are folded: the tel
// form gives a URI only where a vCard 4.0 property says VALUE=uri; the names,
// groups, quoted parameters and folds of a content line are read wherever
// they fall, and no line that a new value ends on grows past 75 octets.
#include <gtest/gtest.h>

#include <string>

#include "conversionrun.h"
#include "stored/output.h"
#include "stored/vcardmode.h"
#include "namedrow.h"
#include "tellall.h"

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
    // In 16 bytes even "TEL:45 67 89 01" with its CR LF does not fit, so the value is met in
    // pieces; the result must be the same as from whole lines.
    for (std::size_t capacity : {std::size_t{16}, convert::LineReader::kCapacity}) {
        const ConversionRun run = RunConversion(Settings(InputMode::imVcard, row.form), row.input, capacity);
        EXPECT_EQ(run.outcome, convert::Outcome::ocConverted) << capacity;
        EXPECT_EQ(run.out, row.out) << capacity;
        // No number may be reported as left, not even in the rows whose text stays unchanged
        // because the property is not a TEL.
        EXPECT_TRUE(run.left.empty()) << capacity;
    }
}

// The tel argument may hold several content lines parted by CR LF; the last goes without its line
// end, which is added here.
std::string Card(std::string_view version, std::string_view tel) {
    return "BEGIN:VCARD\r\nVERSION:" + std::string(version) + "\r\nFN:Mairie\r\n" + std::string(tel) + "\r\nEND:VCARD\r\n";
}

constexpr ternavel_form kTel = TERNAVEL_FORM_TEL;

// With the tel form, a plain number becomes a URI when the card's version is 4.0 and VALUE=uri
// stands outside quotes, in either case and even after a fold. A value that already is a tel URI
// stays one in version 3.0 too. BDAY and VOICE share their first letters with BEGIN and VERSION
// and must not disturb the version in force. A card that gives no version is not taken for 4.0,
// even right after one that was.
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
    VcardRow{"Uri40AfterLinesOfVersionsInitials", kTel, Card("4.0", "BDAY:19600101\r\nVOICE:x\r\nTEL;VALUE=uri:45 67 89 01"),
             Card("4.0", "BDAY:19600101\r\nVOICE:x\r\nTEL;VALUE=uri:tel:+33-1-45-67-89-01")},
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

// The limit of 75 octets leaves out the line end but counts the space that opens a continuation
// line. The new value has 14 octets, so after 61 it ends exactly at 75; after 62 its last digit
// goes to a new line. After 80 the line is already too long, and the fold comes right before the
// value. In the long URI, 40 octets come before the letters: 35 of them fill the first line, 74
// follow a space on the second, and 11 remain. A value folded elsewhere is joined again if it
// fits.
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

// A group may hold hyphens, letters and digits, and a0Az9Z tries the ends of each range. The name
// after the group must be TEL as a whole, so X-TEL is left alone, and a name cut by a fold is
// compared as if joined: TE and L match, NO and TE do not. A colon within quotes does not start
// the value.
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
    // The value begins like a good number, so a reader that stopped at its first digits would
    // convert it by mistake.
    const std::string value = "45 67 89 01" + std::string(5000, '1');
    const std::string input = "BEGIN:VCARD\r\nTEL:" + value + "\r\nEND:VCARD\r\n";
    // With 64 bytes the TEL line comes in many pieces, yet it must give one report and not one for
    // each piece.
    for (std::size_t capacity : {std::size_t{64}, convert::LineReader::kCapacity}) {
        const ConversionRun run = RunConversion(Settings(InputMode::imVcard, kNational), input, capacity);
        EXPECT_EQ(run.out, input) << capacity;
        // Stops the test here when the count is wrong, since left[0] is read next.
        ASSERT_EQ(run.left.size(), 1u) << capacity;
        EXPECT_EQ(run.left[0], (LeftNumber{2, value.substr(0, 256), convert::Reason::rsTooLong})) << capacity;
    }
}

// Address books read by several threads come out as one thread writes
// them, and tell the same in the same order, whatever the buffer holds:
// cards of every version, TEL lines folded across a block's edge, longer
// than a TEL line can be, or last without a line end, and line ends of both
// kinds.
struct VcardThreadsRun {
    std::string out;
    // Holds the events in the order told, so that threads which finish out of turn would show.
    TellAll told;
};

// Converts with the tel form, whose result depends on the card's version: a block that starts in
// the middle of a card still needs the version given before it.
VcardThreadsRun RunVcard(const std::string& input, std::size_t capacity, unsigned workers) {
    VcardThreadsRun run;
    convert::LineReader in(input, capacity);
    convert::Output out(run.out);
    EXPECT_EQ(convert::ConvertVcard(Settings(InputMode::imVcard, kTel), in, out, run.told, workers),
              convert::Outcome::ocConverted);
    // The caller compares run.out, so what the output still holds has to reach it before the run
    // is returned.
    out.Flush();
    return run;
}

std::string ManyCards() {
    const char* const versions[] = {"2.1", "3.0", "4.0"};
    std::string input;
    for (int i = 0; i < 3000; ++i) {
        // The two remainders, by 90 and by 89, repeat together only after 8010 cards, so the 3000
        // numbers all differ and a swapped or repeated one shows in the comparison.
        const std::string number = std::to_string(10 + i % 90) + " 67 89 " + std::to_string(10 + i % 89);
        // One card in seven ends its lines with a bare LF, so both kinds of line end occur within
        // one input.
        const std::string end = i % 7 == 0 ? "\n" : "\r\n";
        input += "BEGIN:VCARD" + end + "VERSION:" + versions[i % 3] + end + "FN:Agence " + std::to_string(i) + end;
        input += "TEL;VALUE=uri:" + number + end + "TEL;TYPE=work:20 12 34 56" + end;
        if (i % 3 == 0) {
            input += "item1.TEL;TYPE=cell:";
            // Puts each character of the number on a line of its own. The number's own spaces
            // follow the fold's space, and the last continuation line holds nothing but that
            // space.
            for (char digit : number) input += std::string(1, digit) + end + " ";
            input += end;
        }
        // The second line has at least 600 letters, more than the smallest buffer holds, so that
        // buffer's edge falls inside a property that is not a TEL.
        if (i % 5 == 0) input += "PHOTO;ENCODING=b:" + std::string(70, 'A') + end + " " + std::string(600 + i, 'B') + end;
        // From 4000 to nearly 7000 digits, so that some of these lines fit the buffer of 5000
        // bytes and others do not. The continuation line looks like a number but belongs to the
        // value that is too long.
        if (i % 11 == 0) input += "TEL:" + std::string(4000 + i, '1') + end + " 45 67 89 01" + end;
        // Opens a card before the last one is closed and gives it no version, so the version in
        // force changes between two BEGIN lines.
        if (i % 13 == 0) input += "BEGIN:VCARD" + end + "TEL;VALUE=uri:" + number + end;
        input += "END:VCARD" + end;
    }
    // The last TEL stands outside a card and has no line end, so its value is closed by the end of
    // the input.
    return input + "TEL;VALUE=uri:45 67 89 01";
}

TEST(VcardThreads, WriteWhatOneThreadWrites) {
    const std::string input = ManyCards();
    // The sizes go from less than one card's longer lines, through one that holds some of the very
    // long TEL lines, to the reader's own.
    for (std::size_t capacity : {std::size_t{512}, std::size_t{5000}, convert::LineReader::kCapacity}) {
        const VcardThreadsRun alone = RunVcard(input, capacity, 1);
        const VcardThreadsRun together = RunVcard(input, capacity, 4);
        // Compared whole, not shown: they are megabytes.
        EXPECT_TRUE(together.out == alone.out) << capacity;
        EXPECT_TRUE(together.told.told == alone.told.told) << capacity;
        // Two runs that told nothing would be equal as well. This floor, and the search for a
        // written URI after it, make sure that there was something to compare.
        EXPECT_GT(alone.told.told.size(), 3000u);
        EXPECT_NE(alone.out.find("tel:+33-"), std::string::npos);
    }
}

}  // namespace
