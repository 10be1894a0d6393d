// Nothing is converted twice: the tool run on its own output changes
// nothing, in every mode and form, over generated files that mix the
// numbers of the old plan with those already in the new one.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

#include "toolrun.h"

namespace {

// Draws come from one seeded engine, so adding, removing or moving a draw changes what is
// generated after it. Values may also differ between standard libraries, which are free to
// implement the distribution their own way.
class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    // A number as people wrote and write them, old and new, or something else.
    std::string Number() {
        // Drawn before the switch even where the case ignores it: four pairs with one separator
        // throughout, such as 45.67.89.01.
        const std::string p4 = Pairs(4, Separator());
        // Below(16) gives 0 to 15, so the default stands for 15 alone, a mobile number already in
        // the new plan.
        switch (Below(16)) {
            case 0: return p4;
            case 1: return std::string("(1) ") + p4;
            case 2: return std::string("16 ") + p4;
            case 3: return std::string("16 1 ") + p4;
            case 4: return std::string("+33 ") + p4;
            case 5: return std::string("+33 1 ") + p4;
            case 6: return std::string("0033 ") + Digit(1, 9) + " " + Pairs(4, ' ');
            case 7: return std::string("19 33 ") + p4;
            case 8: return std::string("19 ") + Pick({"590", "594", "596", "262", "508", "269"}) + " " + Pairs(3, ' ');
            case 9: return std::string("19 44 ") + Pairs(5, ' ');
            case 10: return std::string("0") + Digit(1, 9) + " " + Pairs(4, Separator());
            case 11: return Pick({"0590", "0690", "0262", "0692", "0508", "0639"}) + " " + Pairs(3, ' ');
            case 12: return std::string("+") + Pick({"590 590", "262 692", "508", "44 20", "1 212"}) + " " + Pairs(3, ' ');
            case 13: return std::string("20 ") + Pairs(3, ' ');  // unrecognised in Ile-de-France
            case 14: return Pick({"11", "3611", "17", "abc", ""});
            default: return std::string("+33 6 ") + Pairs(4, ' ');
        }
    }

    std::string Lines(int count) {
        std::string text;
        // About one line in four ends in "\r\n", so both line ends occur in the same file.
        for (int i = 0; i < count; ++i) text += Number() + (Below(4) == 0 ? "\r\n" : "\n");
        return text;
    }

    std::string Vcard(int contacts) {
        std::string text;
        for (int i = 0; i < contacts; ++i) {
            text += "BEGIN:VCARD\r\nVERSION:" + Pick({"2.1", "3.0", "4.0"}) + "\r\nFN:Contact " + std::to_string(i) + "\r\n";
            // The count runs down to 0 inclusive, so a contact gets one to three telephone lines.
            // The note below adds a number outside any TEL property.
            for (int t = Below(3); t >= 0; --t) text += Tel();
            text += "NOTE:appeler le " + Number() + "\r\nEND:VCARD\r\n";
        }
        return text;
    }

    // The number is quoted about half the time. The note is always quoted, and in about one record
    // in five it holds a line break, so that such a record spans two lines.
    std::string Csv(int records) {
        std::string text = "Nom;T\u00e9l\u00e9phone;Note\r\n";
        for (int i = 0; i < records; ++i) {
            const std::string number = Number();
            text += "\"Nom " + std::to_string(i) + "\";" + (Below(2) ? "\"" + number + "\"" : number) +
                    ";\"voir " + Number() + (Below(5) ? "\"" : "\r\nsuite\"") + "\r\n";
        }
        return text;
    }

    // The date before some numbers and the hour after others put digits that belong to no
    // telephone number close to one that may. About one sentence in three ends its line.
    std::string Text(int sentences) {
        std::string text;
        for (int i = 0; i < sentences; ++i)
            text += Pick({"Appelez le ", "T\u00e9l. : ", "Le 12.05.94, au ", "Compte "}) + Number() +
                    Pick({".", " apr\u00e8s 18 h.", ", ou ", " F."}) + (Below(3) ? " " : "\n");
        return text;
    }

private:
    std::string Tel() {
        const std::string number = Number();
        // The default case folds the line after three characters of the number, the next line
        // starting with a space. The start of the second part is limited to the number's size,
        // because substr throws beyond it: "11" gives "11" and then an empty rest.
        switch (Below(4)) {
            case 0: return "TEL;TYPE=work:" + number + "\r\n";
            case 1: return "item1.TEL:" + number + "\r\n";
            case 2: return "TEL;VALUE=uri:tel:" + number + "\r\n";
            default: return "TEL;TYPE=home:" + number.substr(0, 3) + "\r\n " + number.substr(std::min<std::size_t>(3, number.size())) + "\r\n";
        }
    }

    // Gives 0 to n - 1, both included, so n must be at least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    std::string Digit(int low, int high) { return std::to_string(low + Below(high - low + 1)); }
    char Separator() { return " .-"[Below(3)]; }
    // The list must not be empty, or Below would get a range that ends before it starts.
    std::string Pick(std::initializer_list<const char*> choices) { return choices.begin()[Below(static_cast<int>(choices.size()))]; }
    std::string Pairs(int count, char separator) {
        std::string pairs;
        for (int i = 0; i < count; ++i) {
            if (i > 0) pairs += separator;
            pairs += Digit(0, 9) + Digit(0, 9);
        }
        return pairs;
    }

    std::mt19937 random_;
};

// The mode is a piece of the command line, so it can carry an argument too, as --csv does with its
// column.
struct ModeCase {
    const char* mode;
    std::string input;
};

const char* const kForms[] = {"national", "e164", "international", "tel"};
const char* const kOrigins[] = {"ile-de-france", "province"};

// Four modes, four forms and two origins make 32 combinations, with two runs of the tool for each.
// Only the output is compared, not the exit status, which can be 1 when a number is not
// recognised.
TEST(Idempotence, EveryModeAndFormLeavesItsOwnOutputAsItIs) {
    Generator generator(1996);
    // A braced list is evaluated from left to right, so changing the 300 lines also changes the
    // three files generated after them.
    const ModeCase cases[] = {{"--lines", generator.Lines(300)},
                              {"--vcard", generator.Vcard(100)},
                              {"--csv T\u00e9l\u00e9phone", generator.Csv(150)},
                              {"--text", generator.Text(200)}};
    const ToolFolder folder("idempotence");
    for (const ModeCase& mode : cases) {
        for (const char* form : kForms) {
            for (const char* origin : kOrigins) {
                const std::string arguments = std::string(mode.mode) + " --format " + form + " --origin " + origin;
                const ToolRun once = folder.Convert(arguments, mode.input);
                // Without this, a tool that merely copied its input would pass the comparison
                // below.
                ASSERT_NE(once.out, mode.input) << arguments;  // the files hold numbers to convert
                const ToolRun twice = folder.Convert(arguments, once.out);
                EXPECT_EQ(twice.out, once.out) << arguments;
            }
        }
    }
}

// getline removes '\n' but leaves a '\r' at the end of the line, so a changed line end still
// shows. A final newline adds no empty line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The window's own text changes only where the window shows its message,
// or keeps the country code 33, whose next reading drops a digit: the engine
// reads 33 and nine digits as an old number.
TEST(Idempotence, TheWindowsTextChangesOnlyItsMessageAndItsCountryCodeForms) {
    Generator generator(18101996);
    const ToolFolder folder("idempotence-display");
    // Neither a mode nor a form is given here, unlike in the test above, so this checks the tool's
    // default output.
    const ToolRun once = folder.Convert("--origin ile-de-france", generator.Lines(400));
    const ToolRun twice = folder.Convert("--origin ile-de-france", once.out);
    const std::vector<std::string> first = SplitLines(once.out);
    const std::vector<std::string> second = SplitLines(twice.out);
    // Lines are matched by position and second is indexed with first's count, so the loop must not
    // start on unequal sizes.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // The exception is chosen by the first run's line, and what the second run makes of that
        // line is not compared.
        if (first[i].starts_with("33 ") || first[i] == "Le num\u00e9ro n'est pas reconnu !") continue;
        EXPECT_EQ(second[i], first[i]) << "line " << i + 1;
    }
}

}  // namespace
