// The chosen changes of a conversion written over its input: all of them
// give the conversion's output, none the input, any others the input with
// those alone, byte for byte, in UTF-8, UTF-16 and CR lines alike; changes
// of another input are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stored/changelist.h"
#include "stored/changerecorder.h"
#include "stored/chosenchanges.h"
#include "stored/linereader.h"
#include "stored/output.h"
#include "stored/textencoding.h"
#include "stored/utf16.h"
#include "conversionrun.h"
#include "namedrow.h"

namespace {

using convert::InputMode;
using convert::Outcome;

// A conversion's full output beside the list of its changes, so that the list can be replayed over
// the input and compared with that output.
struct Listed {
    std::string converted;
    convert::ChangeList list;
};

// A small buffer, so that values and cells come in pieces.
constexpr std::size_t kCapacity = 24;

// The list appended to another, as the window gathers its batches.
Listed List(const convert::ModeSettings& settings, std::string_view input) {
    // The recorder fills this batch while the conversion runs, so it may be appended to the final
    // list only after ConvertWith has returned.
    convert::ChangeList batch;
    convert::ChangeRecorder recorder(batch);
    Converted converted = ConvertWith(settings, input, kCapacity, recorder);
    // An expectation, since googletest's fatal assertions cannot be used in a function that
    // returns a value.
    EXPECT_EQ(converted.outcome, Outcome::ocConverted);
    Listed listed{std::move(converted.out), {}};
    listed.list.Append(batch);
    return listed;
}

// Replays the chosen changes over the input and returns the bytes written. Element i of chosen
// stands for change i of the list, so the two must have the same length. The outcome is checked
// here, which lets callers expecting a refusal ignore the text returned.
std::string Written(std::string_view input, const convert::ChangeList& list, const std::vector<bool>& chosen,
                    Outcome expected = Outcome::ocConverted) {
    std::string written;
    convert::LineReader in(input, kCapacity);
    convert::Output out(written);
    EXPECT_EQ(convert::WriteChosenChanges(in, list, chosen, out), expected);
    // Has to come before the return, so that bytes still held by the output reach the string.
    out.Flush();
    return written;
}

std::string Utf16(std::string_view utf8) {
    convert::Utf16Encoder encoder(false);
    // Room gives the size to reserve for the encoder. The string is cut back below to the end that
    // Finish returns, or stray zero bytes would follow the text.
    std::string wide(convert::Utf16Encoder::Room(utf8.size()), '\0');
    char* end = encoder.Finish(encoder.Encode(utf8, wide.data()));
    wide.resize(static_cast<std::size_t>(end - wide.data()));
    // The byte order mark of little-endian UTF-16, which the encoder is not asked to write.
    return "\xFF\xFE" + wide;
}

// Takes the text by value because the line ends are swapped in place. The rows' inputs have only
// LF ends, so each becomes CR.
std::string CrLines(std::string text) {
    convert::SwapLineEnds(text.data(), text.size());
    return text;
}

// The column is left empty for the modes that have none, vCard and plain text.
struct ChosenRow {
    const char* name;
    InputMode mode;
    std::string column;
    std::string input;
    // The input with every other change, from the first, and only them.
    std::string alternate;
};

// Prints the name alone, as the inputs run over several lines.
void PrintTo(const ChosenRow& row, std::ostream* out) { *out << row.name; }

class ChosenChanges : public testing::TestWithParam<ChosenRow> {};

// The vector starts all false and the even places are set: 3 changes give true, false, true.
std::vector<bool> EveryOther(std::size_t count) {
    std::vector<bool> chosen(count);
    for (std::size_t i = 0; i < count; i += 2) chosen[i] = true;
    return chosen;
}

// Each row is run in three encodings. The same encoding is applied to the expected text, so a row
// is written once, in UTF-8 with LF.
TEST_P(ChosenChanges, AreWrittenAloneByteForByte) {
    const ChosenRow& row = GetParam();
    const convert::ModeSettings settings = Settings(row.mode, TERNAVEL_FORM_NATIONAL, row.column);
    struct Variant {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        std::string (*encode)(std::string_view);
    };
    const Variant variants[] = {
        {"UTF-8", [](std::string_view text) { return std::string(text); }},
        {"UTF-16", Utf16},
        {"CR lines", [](std::string_view text) { return CrLines(std::string(text)); }},
    };
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.name);
        const std::string input = variant.encode(row.input);
        const Listed listed = List(settings, input);
        // With fewer than three changes, EveryOther could not leave one out between two that are
        // written.
        ASSERT_GE(listed.list.Changes(), 3u);
        const std::size_t changes = listed.list.Changes();
        EXPECT_EQ(Written(input, listed.list, std::vector<bool>(changes, true)), listed.converted);
        // With nothing chosen, even folded lines and quotes must come back as they were.
        EXPECT_EQ(Written(input, listed.list, std::vector<bool>(changes, false)), input);
        EXPECT_EQ(Written(input, listed.list, EveryOther(changes)), variant.encode(row.alternate));
    }
}

// Each input has three numbers to change, and the alternate text changes the first and third. In
// the vCard row the first number is folded over two lines and is written on one, while the long
// TYPE line left out keeps its form.
INSTANTIATE_TEST_SUITE_P(Modes, ChosenChanges, testing::Values(
    ChosenRow{"VcardFoldedAndRefolded", InputMode::imVcard, {},
              "BEGIN:VCARD\nVERSION:3.0\nTEL:45 67\n 89 01\nTEL;TYPE=work,voice,pref,msg,cell,video,pager,"
              "bbs,modem,car,isdn:45 67 89 02\nTEL:45 67 89 03\nEND:VCARD\n",
              "BEGIN:VCARD\nVERSION:3.0\nTEL:01 45 67 89 01\nTEL;TYPE=work,voice,pref,msg,cell,video,pager,"
              "bbs,modem,car,isdn:45 67 89 02\nTEL:01 45 67 89 03\nEND:VCARD\n"},
    ChosenRow{"CsvQuotedAndPlain", InputMode::imCsv, "Tel",
              "Nom,Tel\nMairie,\"45 67 89 01\"\n\"Cabinet\nExemple\",45.67.89.02\nAgence,45-67-89-03\n",
              "Nom,Tel\nMairie,\"01 45 67 89 01\"\n\"Cabinet\nExemple\",45.67.89.02\nAgence,01 45 67 89 03\n"},
    ChosenRow{"TextOfLinesInPieces", InputMode::imText, {},
              "Mairie : 45 67 89 01.\nH\u00f4tel : 45 67 89 02\net 45 67 89 03.\n",
              "Mairie : 01 45 67 89 01.\nH\u00f4tel : 45 67 89 02\net 01 45 67 89 03.\n"}),
    RowName());

TEST(ChosenChangesOfManyNumbers, AreWrittenAloneAcrossTheStoresBlocks) {
    std::string input;
    std::string alternate;
    for (int i = 0; i < 30000; ++i) {
        // The last pair runs from 10 to 99, so it always has two digits and the numbers all have
        // the same length.
        const std::string number = "45 67 89 " + std::to_string(10 + i % 90);
        input += "Mairie : " + number + "\n";
        // The even numbers get their prefix, matching the places that EveryOther sets.
        alternate += "Mairie : " + std::string(i % 2 == 0 ? "01 " : "") + number + "\n";
    }
    const Listed listed = List(Settings(InputMode::imText, TERNAVEL_FORM_NATIONAL), input);
    ASSERT_EQ(listed.list.Changes(), 30000u);
    // 29999 % 90 is 29, and 10 + 29 makes the last pair 39.
    EXPECT_EQ(listed.list.After(listed.list.ChangeAt(29999)), "01 45 67 89 39");
    EXPECT_EQ(Written(input, listed.list, std::vector<bool>(30000, true)), listed.converted);
    EXPECT_EQ(Written(input, listed.list, EveryOther(30000)), alternate);
}

// Both other inputs begin with the same first number, so it is the second change that no longer
// fits: once its line is missing, once its number is cut short.
TEST(ChosenChangesOfAnotherInput, AreRefused) {
    const std::string input = "Mairie : 45 67 89 01\nAgence : 45 67 89 02\n";
    const Listed listed = List(Settings(InputMode::imText, TERNAVEL_FORM_NATIONAL), input);
    ASSERT_EQ(listed.list.Changes(), 2u);
    const std::vector<bool> all(2, true);
    Written("Mairie : 45 67 89 01\n", listed.list, all, Outcome::ocCancelled);
    Written("Mairie : 45 67 89 01\nAgence : 45 67\n", listed.list, all, Outcome::ocCancelled);
}

}  // namespace
