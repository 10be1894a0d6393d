// Running text read by several threads comes out exactly as one thread
// writes it, and tells the same in the same order: links whose tags, text
// or end a block's edge cuts, and those left as they are, among them.
#include "stored/textmode.h"

#include <gtest/gtest.h>

#include <string>

#include "stored/output.h"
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

}  // namespace
}  // namespace convert
