// Lines converted by several threads come out exactly as one thread writes
// them: the same bytes, and the same report in the same order, long lines,
// cut lines and unrecognised numbers among them. In a form, a line that is no
// French number comes out as it went in, however long.
#include "stored/linesmode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace convert {
namespace {

class Events : public Observer {
public:
    void Rewritten(const Rewrite&) override { told_.push_back("rewritten"); }
    void Unconverted(std::uint64_t line, std::string_view text, Reason why) override {
        told_.push_back(std::to_string(line) + " " + std::string(text) + " " + std::to_string(int(why)));
    }
    void Cut(std::uint64_t line, std::uint64_t characters) override {
        told_.push_back(std::to_string(line) + " cut " + std::to_string(characters));
    }
    std::vector<std::string> told_;
};

struct Converted {
    std::string out;
    std::vector<std::string> told;
};

Converted ConvertWith(const std::string& input, const ModeSettings& settings, unsigned workers) {
    Converted converted;
    LineReader in(input, 4096);
    Output out(converted.out);
    Events events;
    EXPECT_EQ(ConvertLines(settings, in, out, events, workers), Outcome::ocConverted);
    out.Flush();
    converted.told = events.told_;
    return converted;
}

std::string ManyLines() {
    std::string input;
    for (int i = 0; i < 20000; ++i) {
        input += std::to_string(10 + i % 90) + " 12 34 " + std::to_string(10 + i % 89) + (i % 7 ? "\n" : "\r\n");
        if (i % 997 == 0) input += std::string(5000 + i, '7') + "\n";  // longer than the buffer
        if (i % 333 == 0) input += "1234567890123456789012345\n";       // cut, within the buffer
    }
    return input + "45 67 89 01";
}

// The report gives an unrecognised line as it was typed, accents and all,
// up to the box's 23 characters.
TEST(LinesMode, AnUnrecognisedLineIsToldAsItWasTyped) {
    ModeSettings settings;
    settings.origin = TERNAVEL_ILE_DE_FRANCE;
    const std::string longer = std::string("20 12 34 56").append(5000, 'x');  // than the reader's buffer
    const Converted converted =
        ConvertWith(std::string("T\u00e9l. 20 12 34 56\nappeler le 20 12 34 56 demain\n").append(longer).append("\n"),
                    settings, 1);
    const std::string unrecognised = std::string(" ").append(std::to_string(int(Reason::rsUnrecognised)));
    EXPECT_EQ(converted.told, (std::vector<std::string>{std::string("1 T\u00e9l. 20 12 34 56").append(unrecognised),
                                                         std::string("2 appeler le 20 12 34 56 ").append(unrecognised),
                                                         "2 cut 29",
                                                         std::string("3 ").append(longer, 0, 23).append(unrecognised),
                                                         "3 cut 5011"}));
}

TEST(LinesMode, ThreadsWriteWhatOneThreadWrites) {
    const std::string input = ManyLines();
    for (std::optional<ternavel_form> form :
         {std::optional<ternavel_form>(), std::optional(TERNAVEL_FORM_E164)}) {
        ModeSettings settings;
        settings.form = form;
        settings.origin = TERNAVEL_ILE_DE_FRANCE;
        const Converted alone = ConvertWith(input, settings, 1);
        const Converted together = ConvertWith(input, settings, 4);
        EXPECT_GT(alone.told.size(), 100u);
        EXPECT_EQ(together.out, alone.out);
        EXPECT_EQ(together.told, alone.told);
    }
}

struct KeptLine {
    std::string line;
    std::string told;  // the report's reason, "": nothing said
};

// Longer than the reader's buffer of 4096 bytes, or than a number text, or
// neither; the reader hands a long line over in pieces.
std::vector<KeptLine> LinesNoFormTakes() {
    return {{std::string(10000, '7'), std::to_string(int(Reason::rsTooLong))},
            {"Bonjour, voici le num\u00e9ro du standard" + std::string(9000, '.'), ""},
            {std::string(6000, ' ') + "appeler le 45 67 89 01", std::to_string(int(Reason::rsNotANumber))},
            {"01 23 45 67 89 " + std::string(7000, '-') + "01", std::to_string(int(Reason::rsTooLong))},
            {"45 67 89 01 45 67 89 01 23", std::to_string(int(Reason::rsTooLong))},
            {"+49 1234 56789", std::to_string(int(Reason::rsForeign))},
            {"t\u00e9l. 45\r67 89 01", std::to_string(int(Reason::rsNotANumber))}};
}

TEST(LinesMode, InAFormALineNotConvertedComesOutAsItWentIn) {
    std::string input;
    std::string expected;
    for (const KeptLine& kept : LinesNoFormTakes()) {
        input += kept.line + "\r\n45 67 89 01\n";
        expected += kept.line + "\n+33145678901\n";
    }
    for (unsigned workers : {1u, 4u}) {
        ModeSettings settings;
        settings.form = TERNAVEL_FORM_E164;
        settings.origin = TERNAVEL_ILE_DE_FRANCE;
        const Converted converted = ConvertWith(input, settings, workers);
        EXPECT_EQ(converted.out, expected) << workers;
        // Each named by its line and its first 23 characters, as typed (those
        // told are ASCII, or shorter).
        std::vector<std::string> wanted;
        std::size_t line = 1;
        for (const KeptLine& kept : LinesNoFormTakes()) {
            if (!kept.told.empty())
                wanted.push_back(std::to_string(line) + " " + kept.line.substr(0, 23) + " " + kept.told);
            line += 2;
        }
        EXPECT_EQ(converted.told, wanted) << workers;
    }
}

}  // namespace
}  // namespace convert
