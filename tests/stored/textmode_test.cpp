// Running text read by several threads comes out exactly as one thread
// writes it, and tells the same in the same order: links whose tags, text
// or end a block's edge cuts, and those left as they are, among them. A link
// is read within its href's line, so that where the blocks end changes
// nothing.
#include "stored/textmode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "stored/output.h"
#include "namedrow.h"
#include "tellall.h"

namespace convert {
namespace {

struct TextRun {
    std::string out;
    TellAll told;
};

TextRun RunText(const std::string& input, std::size_t capacity, unsigned workers) {
    TextRun run;
    LineReader in(input, capacity);
    Output out(run.out);
    ModeSettings settings;
    settings.mode = InputMode::imText;
    settings.form = TERNAVEL_FORM_NATIONAL;
    settings.origin = TERNAVEL_ILE_DE_FRANCE;
    EXPECT_EQ(ConvertText(settings, in, out, run.told, workers), Outcome::ocConverted);
    out.Flush();
    return run;
}

std::string ManyParagraphs() {
    std::string input;
    for (int i = 0; i < 3000; ++i) {
        const std::string number = std::to_string(10 + i % 90) + " 67 89 " + std::to_string(10 + i % 89);
        input += "Le service r\u00e9pond au (1) " + number + " et au 20 12 34 56.\n";
        if (i % 4 == 0) input += "<a href=\"tel:" + number + "\">\nappeler le\n" + number + "\n</a>\n";
        if (i % 9 == 0) input += "<a\nhref='tel:" + number + "'>" + number + " ou 45 67 89 01</a> 16 (1) " + number + "\n";
        if (i % 101 == 0) input += std::string(700 + i, 'x') + " " + number + "\n";
    }
    return input;
}

TEST(TextThreads, WriteWhatOneThreadWrites) {
    const std::string input = ManyParagraphs();
    for (std::size_t capacity : {std::size_t{512}, LineReader::kCapacity}) {
        const TextRun alone = RunText(input, capacity, 1);
        const TextRun together = RunText(input, capacity, 4);
        EXPECT_EQ(together.out, alone.out) << capacity;
        EXPECT_EQ(together.told.told, alone.told.told) << capacity;
        EXPECT_EQ(together.told.converted, alone.told.converted) << capacity;
        EXPECT_GT(alone.told.told.size(), 1000u);
    }
}

// A long line cut where no tag is open, or inside a tag that begins no
// link, leaves nothing running on into the next piece.
TEST(TextPieces, CutOutsideALinksTagLeavesTheNextOneFree) {
    constexpr std::size_t kCapacity = 512;
    for (const std::string& cut : {"a " + std::string(kCapacity - 2, 'x'), std::string(kCapacity - 3, 'x') + "<p "}) {
        const TextRun run = RunText(cut + "class=\"b\"> 45 67 89 01\n", kCapacity, 1);
        EXPECT_EQ(run.out, cut + "class=\"b\"> 01 45 67 89 01\n") << cut.substr(0, 3);
    }
}

struct LinkLinesRow {
    const char* name;
    std::string input;
    std::string out;
};

class LinkLines : public testing::TestWithParam<LinkLinesRow> {};

// Every line fits the buffer: a longer one is cut, as documented.
std::size_t LongestLine(std::string_view text) {
    std::size_t longest = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
        longest = std::max(longest, end - at);
        at = end;
    }
    return longest;
}

TEST_P(LinkLines, ReadAlikeWhereverTheBlocksEnd) {
    const LinkLinesRow& row = GetParam();
    for (std::size_t capacity = LongestLine(row.input); capacity <= row.input.size() + 1; ++capacity) {
        for (unsigned workers : {1u, 4u}) EXPECT_EQ(RunText(row.input, capacity, workers).out, row.out) << capacity;
    }
}

INSTANTIATE_TEST_SUITE_P(Links, LinkLines, testing::Values(
    LinkLinesRow{"HrefWithoutNumberThenAnEndTag", "href=\"tel:\n<  .</a> 45 67 89 02 \r\n",
                 "href=\"tel:\n<  .</a> 01 45 67 89 02 \r\n"},
    LinkLinesRow{"TagOnTwoLines", "<a href=\"tel:45-67-89-01\"\nclass=\"x\">45 67 89 01</a> 45 67 89 03\n",
                 "<a href=\"tel:45-67-89-01\"\nclass=\"x\">45 67 89 01</a> 01 45 67 89 03\n"},
    LinkLinesRow{"TextOnTheNextLine", "<a href=\"tel:45-67-89-01\">\n45 67 89 01</a>\n45 67 89 04\n",
                 "<a href=\"tel:45-67-89-01\">\n45 67 89 01</a>\n01 45 67 89 04\n"},
    LinkLinesRow{"HrefOnTwoLines", "<a href=\"tel:45-67-89-01\n\">45 67 89 01</a>\n",
                 "<a href=\"tel:45-67-89-01\n\">45 67 89 01</a>\n"},
    LinkLinesRow{"WholeOnItsLine", "<p>\n<a href=\"tel:45-67-89-01\">45 67 89 01</a>\n</p>\n",
                 "<p>\n<a href=\"tel:+33-1-45-67-89-01\">01 45 67 89 01</a>\n</p>\n"}), RowName{});

}  // namespace
}  // namespace convert
