// Running text: the numbers of the old plan, in the shapes of the time, are
// rewritten where they stand; everything else, however much it looks like
// digits in pairs, stays as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stored/linereader.h"
#include "stored/engine.h"
#include "stored/textmode.h"
#include "namedrow.h"

namespace convert {
namespace {

class Silent : public Observer {
public:
    void Rewritten(const Rewrite&) override {}
    void Unconverted(std::uint64_t, std::string_view, Reason) override {}
    void Cut(std::uint64_t, std::uint64_t) override {}
};

// What the report would say of each number.
struct Event {
    std::uint64_t line;
    std::string text;
    std::string after;  // empty: left as it is, for the reason
    Reason why = Reason::rsUnrecognised;
    std::uint64_t offset = 0;  // of a rewritten number

    bool operator==(const Event&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Event& event) {
    return out << event.line << " @" << event.offset << " \"" << event.text << "\" -> \"" << event.after << "\" "
               << static_cast<int>(event.why);
}

class Recorder : public Observer {
public:
    void Rewritten(const Rewrite& rewrite) override {
        events.push_back({rewrite.line, std::string(rewrite.before), std::string(rewrite.after),
                          Reason::rsUnrecognised, rewrite.offset});
    }
    void Unconverted(std::uint64_t line, std::string_view text, Reason why) override {
        events.push_back({line, std::string(text), "", why});
    }
    void Cut(std::uint64_t, std::uint64_t) override {}

    std::vector<Event> events;
};

std::string ConvertTold(std::string_view sentence, std::size_t capacity, Observer& observer) {
    ModeSettings settings;
    settings.mode = InputMode::imText;
    settings.form = TERNAVEL_FORM_NATIONAL;
    settings.origin = TERNAVEL_ILE_DE_FRANCE;
    std::string converted;
    {
        LineReader in(sentence, capacity);
        Output out(converted);
        ConvertText(settings, in, out, observer, 1);
        out.Flush();
    }
    return converted;
}

std::string ConvertSentence(std::string_view sentence, std::size_t capacity = LineReader::kCapacity) {
    Silent silent;
    return ConvertTold(sentence, capacity, silent);
}

struct SentenceRow {
    const char* name;
    std::string_view sentence;
    std::string_view converted;  // empty: the sentence must not change
};

class Sentences : public testing::TestWithParam<SentenceRow> {};

TEST_P(Sentences, ChangeOnlyWhereAnOldNumberStands) {
    const SentenceRow& row = GetParam();
    EXPECT_EQ(ConvertSentence(row.sentence), row.converted.empty() ? row.sentence : row.converted);
}

INSTANTIATE_TEST_SUITE_P(Rewritten, Sentences, testing::Values(
    SentenceRow{"FourPairsWithSpaces", "Appelez le 45 67 89 01.", "Appelez le 01 45 67 89 01."},
    SentenceRow{"FourPairsWithDots", "T\u00e9l. : 45.67.89.01", "T\u00e9l. : 01 45 67 89 01"},
    SentenceRow{"FourPairsWithDashes", "(45-67-89-01)", "(01 45 67 89 01)"},
    SentenceRow{"ParisInBrackets", "au (1) 45.67.89.01, ou", "au 01 45 67 89 01, ou"},
    SentenceRow{"ProvinceFromParis", "le 16 45 67 89 01 !", "le 05 45 67 89 01 !"},
    SentenceRow{"ParisFromProvince", "16 1 45 67 89 01", "01 45 67 89 01"},
    SentenceRow{"ParisFromProvinceBracketed", "16 (1) 45 67 89 01", "01 45 67 89 01"},
    SentenceRow{"PrefixSeparatorsLikeThePairs", "16-1-45-67-89-01", "01 45 67 89 01"},
    SentenceRow{"InternationalAccessToFrance", "19 33 45 67 89 01", "01 45 67 89 01"},
    SentenceRow{"TwoInOneSentence", "45 67 89 01 ou 45 67 89 02", "01 45 67 89 01 ou 01 45 67 89 02"},
    SentenceRow{"NoBreakSpaceIsNoLetter", "T\u00e9l.\u00a0:\u00a045 67 89 01", "T\u00e9l.\u00a0:\u00a001 45 67 89 01"},
    SentenceRow{"BetweenGuillemets", "\u00ab 45 67 89 01 \u00bb", "\u00ab 01 45 67 89 01 \u00bb"},
    SentenceRow{"AtTheEndOfALine", "joindre :\r\n45 67 89 01\r\n", "joindre :\r\n01 45 67 89 01\r\n"},
    SentenceRow{"ListedWithASlash", "45 67 89 01 / 45 67 89 02", "01 45 67 89 01 / 01 45 67 89 02"}),
    RowName{});

INSTANTIATE_TEST_SUITE_P(Untouched, Sentences, testing::Values(
    SentenceRow{"DateInWords", "le 18 octobre 1996 \u00e0 0 h", ""},
    SentenceRow{"DateWithDots", "le 12.05.96 \u00e0 14.30", ""},
    SentenceRow{"DateWithSlashes", "du 12/05/96 au 14/05/96", ""},
    SentenceRow{"IsoDate", "1996-10-18", ""},
    SentenceRow{"DateAndHourInPairs", "le 12.05.96.14 h", ""},
    SentenceRow{"Postcode", "75008 Paris, 13 001 Marseille", ""},
    SentenceRow{"Price", "pour 1 234,56 F, soit 12,50 \u20ac", ""},
    SentenceRow{"Amount", "un capital de 12 345 678 F", ""},
    SentenceRow{"DecimalAfter", "45 67 89 01,50 F", ""},
    SentenceRow{"FivePairs", "compte 45 67 89 01 23", ""},
    SentenceRow{"SixPairs", "12 34 56 78 90 12", ""},
    SentenceRow{"PairBefore", "n\u00b0 12 45 67 89 01", ""},
    SentenceRow{"DotPairAfter", "code 45.67.89.01.5", ""},
    SentenceRow{"EightDigitsInARun", "r\u00e9f\u00e9rence 45678901", ""},
    SentenceRow{"MixedSeparators", "45 67.89-01", ""},
    SentenceRow{"Quadruplets", "4567 8901", ""},
    SentenceRow{"LetterBefore", "v45.67.89.01", ""},
    SentenceRow{"LetterAfter", "45-67-89-01b", ""},
    SentenceRow{"AccentedLetterAfter", "lot 45.67.89.01\u00e9", ""},
    SentenceRow{"Windows1252LetterBefore", "caf\xe9" "45 67 89 01", ""},
    SentenceRow{"PathOrAddress", "http://exemple.fr/45-67-89-01", ""},
    SentenceRow{"Identifier", "fichier_45.67.89.01", ""},
    SentenceRow{"NoZoneOfThePlan", "lot 52 12 34 56", ""},
    SentenceRow{"DateShapedAsFourPairs", "le 12 05 96 10", ""},
    SentenceRow{"AlreadyTenDigits", "01 45 67 89 01", ""},
    SentenceRow{"AlreadyInternational", "+33 5 45 67 89 01", ""},
    SentenceRow{"TelUri", "<a href=\"tel:+33-1-45-67-89-01\">", ""},
    SentenceRow{"OverseasInternational", "+590 590 12 34 56", ""},
    SentenceRow{"ForeignCountryCode", "+44 45 67 89 01", ""},
    SentenceRow{"CountryCodeDialledAsToday", "De l'\u00e9tranger : +33 1 45 67 89 01.", ""},
    SentenceRow{"BareParisDigit", "page 1 45 67 89 01", ""},
    SentenceRow{"PrefixLongerThanANumberText", "(19) (33) (1) 45 67 89 01", ""},  // its last pair would be lost
    SentenceRow{"UnrecognisedStays", "Lille : 20 12 34 56", ""}), RowName{});

// The table of sentences in the fixtures folder, each named for its line.
struct FixtureSentence {
    std::string name;
    std::string sentence;
    std::string converted;
    bool expected = false;  // the sentence has its expected line
};

std::vector<FixtureSentence> ReadSentences() {
    std::ifstream in(TERNAVEL_FIXTURES "/sentences.txt");
    std::vector<FixtureSentence> rows;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const bool expectation = line == "=" || line.starts_with("\u2192 ");
        if (!expectation) {
            rows.push_back({"Line" + std::to_string(number), line, line});
        } else if (!rows.empty() && !rows.back().expected) {
            if (line != "=") rows.back().converted = line.substr(std::string_view("\u2192 ").size());
            rows.back().expected = true;
        } else {
            rows.push_back({"Line" + std::to_string(number) + "ExpectsNoSentence", line, line});
        }
    }
    if (rows.empty()) rows.push_back({"Unreadable", "", ""});
    return rows;
}

class SentenceTable : public testing::TestWithParam<FixtureSentence> {};

TEST_P(SentenceTable, ComesOutAsWritten) {
    const FixtureSentence& row = GetParam();
    ASSERT_TRUE(row.expected) << row.sentence;
    EXPECT_EQ(ConvertSentence(row.sentence), row.converted) << row.sentence;
}

INSTANTIATE_TEST_SUITE_P(Fixture, SentenceTable, testing::ValuesIn(ReadSentences()), RowName{});

// A text that ends inside a number or its prefix holds none there, whatever
// follows it in memory; in a buffer of its own size, nothing past its end is
// read, as the sanitizers' build sees.
TEST(Finder, LooksNoFurtherThanTheTextsEnd) {
    const std::string whole = "Tel. (16-1) 45 67 89 01, 16 (1)45 67 89 02 ou +33 1 45 67 89 03 ; (19) 33 1 45.67.89.04";
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        const auto own = std::make_unique<char[]>(cut);
        std::memcpy(own.get(), whole.data(), cut);
        for (const std::string_view text : {std::string_view(whole).substr(0, cut), std::string_view(own.get(), cut)}) {
            OldNumberFinder finder(text, false, false);
            for (std::optional<Found> found; (found = finder.Next(found ? found->end : 0));)
                EXPECT_LE(found->end, cut) << text;
        }
    }
}

// A line longer than the buffer comes in pieces: a number cut by a piece's
// edge is left whole rather than half taken.
TEST(LongLines, ANumberAtAPiecesEdgeIsLeftWholeOrTakenWhole) {
    const std::string line = "ab 45 67 89 01 cd 45 67 89 02 ef\n";
    const std::string first = "ab 01 45 67 89 01 cd 45 67 89 02 ef\n";
    const std::string second = "ab 45 67 89 01 cd 01 45 67 89 02 ef\n";
    const std::string both = "ab 01 45 67 89 01 cd 01 45 67 89 02 ef\n";
    EXPECT_EQ(ConvertSentence(line), both);
    for (std::size_t capacity = 8; capacity < line.size(); ++capacity) {
        const std::string converted = ConvertSentence(line, capacity);
        EXPECT_TRUE(converted == line || converted == first || converted == second || converted == both)
            << capacity << ": " << converted;
    }
}

// Lines are read many at once: each number is still told with its own line,
// however the buffer groups them.
TEST(Report, TellsEachNumberWithItsLineWhateverTheBufferHolds) {
    const std::string text =
        "Bonjour,\n\nappelez le 45 67 89 01\r\nou le 20 12 34 56.\n<a href=\"tel:45-67-89-01\">45 67 89 02</a>\n"
        "le 12 05 96 10\n";  // a date: no number of either plan, so nothing to say
    const std::vector<Event> expected = {
        {3, "45 67 89 01", "01 45 67 89 01", Reason::rsUnrecognised, text.find("45 67 89 01")},
        {4, "20 12 34 56", "", Reason::rsUnrecognised},
        {5, "tel:45-67-89-01", "", Reason::rsLinkMismatch},
        {5, "45 67 89 02", "", Reason::rsLinkMismatch},
    };
    for (const std::size_t capacity : {LineReader::kCapacity, std::size_t{48}}) {
        Recorder recorder;
        ConvertTold(text, capacity, recorder);
        EXPECT_EQ(recorder.events, expected) << capacity;
    }
    // More line ends than a byte can count.
    const std::string far = std::string(5000, '\n') + "45 67 89 01\n";
    Recorder farRecorder;
    ConvertTold(far, LineReader::kCapacity, farRecorder);
    EXPECT_EQ(farRecorder.events,
              (std::vector<Event>{{5001, "45 67 89 01", "01 45 67 89 01", Reason::rsUnrecognised, 5000}}));
    // A line longer than the buffer, whose number comes in its second piece.
    const std::string cut = "Bonjour,\n" + std::string(60, 'x') + " 45 67 89 01\n";
    Recorder cutRecorder;
    ConvertTold(cut, 48, cutRecorder);
    EXPECT_EQ(cutRecorder.events,
              (std::vector<Event>{{2, "45 67 89 01", "01 45 67 89 01", Reason::rsUnrecognised, 70}}));
}

// A link that runs past its line cannot be checked within it, nor within a
// piece of a long line: neither its href nor its text changes, whatever the
// buffer holds, the report says why, and the prose after it is converted again.
TEST(TelLinks, AnHrefAndItsTextChangeTogetherWhereverTheBufferCuts) {
    const std::string text = "Standard :\n<a href=\"tel:45-67-89-01\">\n45-67-89-01\n</a> ou 45 67 89 02\n";
    const std::string left = "Standard :\n<a href=\"tel:45-67-89-01\">\n45-67-89-01\n</a> ou 01 45 67 89 02\n";
    const std::string_view lastLine = "</a> ou 45 67 89 02\n";
    Recorder recorder;
    EXPECT_EQ(ConvertTold(text, LineReader::kCapacity, recorder), left);
    EXPECT_EQ(recorder.events, (std::vector<Event>{
        {2, "tel:45-67-89-01", "", Reason::rsLinkCut},
        {3, "45-67-89-01", "", Reason::rsLinkCut},
        {4, "45 67 89 02", "01 45 67 89 02", Reason::rsUnrecognised, text.find("45 67 89 02")}}));
    for (std::size_t capacity = 8; capacity < text.size(); ++capacity) {
        const std::string converted = ConvertSentence(text, capacity);
        EXPECT_EQ(converted.find("tel:+33"), std::string::npos) << capacity << ": " << converted;
        EXPECT_EQ(converted.find("\n01 45 67 89 01\n"), std::string::npos) << capacity << ": " << converted;
        const bool afterConverted = converted.ends_with("</a> ou 01 45 67 89 02\n");
        EXPECT_TRUE(afterConverted || capacity <= lastLine.size()) << capacity << ": " << converted;
    }
}

struct CutLink {
    const char* name;
    std::string text;  // left as it is
    std::vector<Event> told;
};

// Each link's line ends before the link does, at its text, inside its href's
// quotes or inside a tag of its text: the link is left and said to be, and
// the prose after its "</a" is read again.
std::vector<CutLink> CutLinks() {
    return {
        {"TextRunsOn", "<a href=\"tel:45-67-89-01\">45-67-89-01\n</a>\n",
         {{1, "tel:45-67-89-01", "", Reason::rsLinkCut}, {1, "45-67-89-01", "", Reason::rsLinkCut}}},
        // The quotes seem to close on the next line: they hold a line end.
        {"HrefRunsOn", "<a href=\"tel:45-67-89-01\n\">45 67 89 01</a>\n",
         {{2, "45 67 89 01", "", Reason::rsLinkCut}}},
        {"TagInText", "<a href=\"tel:45-67-89-01\">\n<b>45 67 89 01</b></a>\n",
         {{1, "tel:45-67-89-01", "", Reason::rsLinkCut}, {2, "45 67 89 01", "", Reason::rsLinkCut}}},
    };
}

class CutLinkRows : public testing::TestWithParam<CutLink> {};

TEST_P(CutLinkRows, AreLeftAndSaid) {
    const CutLink& row = GetParam();
    // Whole lines, many or one at a time.
    for (const std::size_t capacity : {LineReader::kCapacity, std::size_t{48}}) {
        Recorder recorder;
        const std::string after = "ou 45 67 89 02\n";
        EXPECT_EQ(ConvertTold(row.text + after, capacity, recorder), row.text + "ou 01 45 67 89 02\n") << capacity;
        std::vector<Event> told = row.told;
        const std::uint64_t lastLine = std::count(row.text.begin(), row.text.end(), '\n') + 1;
        told.push_back({lastLine, "45 67 89 02", "01 45 67 89 02", Reason::rsUnrecognised, row.text.size() + 3});
        EXPECT_EQ(recorder.events, told) << capacity;
    }
}

INSTANTIATE_TEST_SUITE_P(TelLinks, CutLinkRows, testing::ValuesIn(CutLinks()), RowName{});

}  // namespace
}  // namespace convert
