// The command line as a user meets it: one number a line, the forms, the
// files named, the report, bad usage, help and version.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>
#include <tuple>
#include <vector>

#include "namedrow.h"
#include "systemtext.h"
#include "toolrun.h"

namespace {

// Each case gets a folder holding a.txt and b.txt and a sub-folder; $D in the
// arguments stands for that folder.
struct ToolRow {
    // Names the case and also its ToolFolder, so it must suit both a test name and a folder name.
    const char* name;
    // The shell expands this text, so a row can use quotes, $D and even a $(printf ...); '' makes
    // an empty argument.
    std::string_view arguments;
    std::string_view input;
    // In these rows 0 means nothing was in trouble, 1 that a number, line or file was, while the
    // rest was still converted, and 2 that the command line was refused.
    int status;
    // Compared whole, so an empty string asserts that nothing at all was written to standard
    // output.
    std::string_view out;
    std::string_view errHas;  // empty: nothing but the summary on standard error
};

// The first line end must be the last byte, which makes the text exactly one line. On an empty
// text both sides of that comparison would be npos and match, but starts_with has already said no.
// " converti" fits the singular and the plural: "1 numéro converti", "2 numéros convertis".
bool IsASummary(const std::string& err) {
    return err.starts_with("ternavel-convert : ") && err.find(" converti") != std::string::npos &&
           err.find('\n') == err.size() - 1;
}

class TernavelConvert : public testing::TestWithParam<ToolRow> {};

// Every row runs against the same fresh folder. Output and status are compared exactly, while
// standard error is either one summary line or must contain the row's text, whatever else
// surrounds it.
TEST_P(TernavelConvert, WritesWhatIsAskedAndTheRightStatus) {
    const ToolRow& row = GetParam();
    const ToolFolder folder(row.name);
    WriteFile(folder / "a.txt", "45 67 89 01\n");
    // The first line is 28 characters, past the limit of 23, so it comes out cut and is named. The
    // second has no line end: when a.txt follows, its number must still start a line of its own
    // and not be joined to this one.
    WriteFile(folder / "b.txt", "1 45 67 89 01 23 45 67 89 01\n19 590 12 34 56");
    // A folder can be opened but not read, so it meets another message than a missing file:
    // "lecture impossible" and not "ouverture impossible".
    std::filesystem::create_directory(folder / "folder");
    const ToolRun run = folder.Convert(row.arguments, row.input);
    EXPECT_EQ(run.status, row.status);
    EXPECT_EQ(run.out, row.out);
    // An empty errHas is the stricter case: it allows no line besides the summary, so a row
    // expecting a message has to name it.
    if (row.errHas.empty())
        EXPECT_TRUE(IsASummary(run.err)) << run.err;
    else
        EXPECT_NE(run.err.find(row.errHas), std::string::npos) << run.err;
}

// Without --format, each input line gives one output line, so an empty line or "abc" gives an
// empty one, and an unrecognised number gives a French sentence in its place. The limit of 23
// counts characters: in the last row 21 accented letters and 8 digits make 29, and the 23 kept
// hold two digits, hence "45". Counted in bytes, the 42 of the letters alone would leave no digit.
INSTANTIATE_TEST_SUITE_P(StandardInput, TernavelConvert, testing::Values(
    ToolRow{"IleDeFrance", "--origin ile-de-france", "45 67 89 01\n", 0, "01 45 67 89 01\n", ""},
    ToolRow{"ProvinceByDefault", "", "45 67 89 01\n", 0, "05 45 67 89 01\n", ""},
    ToolRow{"OriginWithEquals", "--origin=province", "45 67 89 01\n", 0, "05 45 67 89 01\n", ""},
    ToolRow{"LinesModeNamed", "--lines", "45 67 89 01\n", 0, "05 45 67 89 01\n", ""},
    ToolRow{"LineForLine", "--verbose --origin ile-de-france", "11\n\nabc\n20 12 34 56\n", 1,
            "3611\n\n\nLe num\u00e9ro n'est pas reconnu !\n",
            "entr\u00e9e standard, ligne 4 : \u00ab 20 12 34 56 \u00bb non converti : num\u00e9ro non reconnu"},
    ToolRow{"CarriageReturnsDropped", "", "45 67 89 01\r\n0145678901\r\n", 0,
            "05 45 67 89 01\n01 45 67 89 01\n", ""},
    ToolRow{"LastLineWithoutNewline", "", "11", 0, "3611\n", ""},
    ToolRow{"AccentsAreOneCharacter", "", "t\u00e9l\u00e9phone 45 67 89 01\n", 0,
            "05 45 67 89 01\n", ""},
    ToolRow{"FullwidthDigitsAreNoDigits", "", "\uff11\uff11\n", 0, "\n", ""},
    ToolRow{"LongLineCutAndNamed", "--verbose", "11\n1234567890123456789012345\n", 1,
            "3611\n12345678901234567890123\n", "ligne 2 : 25 caract\u00e8res, seuls les 23 premiers"},
    ToolRow{"LongLineCutByCharactersNotBytes", "--verbose",
            "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
            "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e945678901\n",
            1, "45\n", "ligne 1 : 29 caract\u00e8res"}), RowName{});

// With a form named, what is not converted comes back as typed, where the default display would
// rewrite or blank it: "11" stays "11" and not "3611", and "néant" stays instead of giving an
// empty line. Numbers of today's plan keep their own spelling, so "+33 1 45 67 89 01" is not put
// in the national form, while the old "19 33 45 67 89 01" becomes "05 45 67 89 01".
INSTANTIATE_TEST_SUITE_P(Forms, TernavelConvert, testing::Values(
    ToolRow{"NationalOfCountryCodeForms", "--format national",
            "+33 1 45 67 89 01\n0033 1 45 67 89 01\n19 33 45 67 89 01\n33 45 67 89 01\n", 0,
            "+33 1 45 67 89 01\n0033 1 45 67 89 01\n05 45 67 89 01\n05 45 67 89 01\n", ""},
    ToolRow{"ForeignAfterTheOldAccessLeftAsTyped", "--format national --verbose", "19 44 20 79 46 00 00\n", 1,
            "19 44 20 79 46 00 00\n", "\u00ab 19 44 20 79 46 00 00 \u00bb non converti : num\u00e9ro non reconnu"},
    ToolRow{"E164", "--format e164 --origin ile-de-france", "45 67 89 01\n05 08 41 23 45\n", 0,
            "+33145678901\n05 08 41 23 45\n", ""},
    ToolRow{"International", "--format=international", "19 590 12 34 56\n0692 11 22 33\n", 0,
            "+590 590 12 34 56\n0692 11 22 33\n", ""},
    ToolRow{"Tel", "--format tel --origin ile-de-france", "45 67 89 01\n", 0,
            "tel:+33-1-45-67-89-01\n", ""},
    ToolRow{"UnrecognisedLeftAsTypedAndNamed", "--verbose --format e164 --origin ile-de-france",
            "20.12.34.56\n11\n", 1, "20.12.34.56\n11\n",
            "ligne 1 : \u00ab 20.12.34.56 \u00bb non converti : num\u00e9ro non reconnu"},
    ToolRow{"NoDigitsNothingToSay", "--format e164", "\nnéant\n", 0, "\nnéant\n", ""}), RowName{});

// A file that cannot be opened or read costs status 1 but does not stop the others, whether it
// comes before them or after. "-" means standard input even after "--", which ends the options
// only.
INSTANTIATE_TEST_SUITE_P(Files, TernavelConvert, testing::Values(
    ToolRow{"InOrderOfTheArguments", "--verbose $D/b.txt $D/a.txt", "", 1,
            "1 45 67 89 01 23 45 67\n05 90 12 34 56\n05 45 67 89 01\n", "b.txt \u00bb, ligne 1"},
    ToolRow{"DashIsStandardInput", "--origin ile-de-france $D/a.txt -", "11\n", 0,
            "01 45 67 89 01\n3611\n", ""},
    ToolRow{"MissingFileNamedOthersConverted", "$D/missing.txt $D/a.txt", "", 1,
            "05 45 67 89 01\n", "missing.txt \u00bb : ouverture impossible : No such file"},
    ToolRow{"FolderNamedOthersConverted", "$D/a.txt $D/folder", "", 1, "05 45 67 89 01\n",
            "folder \u00bb : lecture impossible : Is a directory"},
    ToolRow{"OptionsAfterFiles", "$D/a.txt --origin ile-de-france", "", 0, "01 45 67 89 01\n", ""},
    ToolRow{"DoubleDashEndsOptions", "-- -", "45 67 89 01\n", 0, "05 45 67 89 01\n", ""}), RowName{});

// Each row expects status 2 and no output, even where a number waits on standard input. In
// ArgumentControlsEscaped the shell's printf makes a real escape byte, which the message must show
// as the four characters \x1B so that it cannot act on the user's terminal. Column "00" gets the
// message of a missing column, and a column of 23 digits one of its own.
INSTANTIATE_TEST_SUITE_P(BadUsage, TernavelConvert, testing::Values(
    ToolRow{"UnknownOrigin", "--origin paris", "11\n", 2, "", "paris"},
    ToolRow{"OriginWithoutZone", "--origin", "11\n", 2, "", "--origin demande une zone"},
    ToolRow{"UnknownOption", "--bavard $D/a.txt", "", 2, "", "option inconnue \u00ab --bavard \u00bb"},
    ToolRow{"ArgumentControlsEscaped", "--origin \"$(printf 'a\\033[2J')\"", "", 2, "",
            "origine inconnue \u00ab a\\x1B[2J \u00bb"},
    ToolRow{"UnknownForm", "--format e.164", "", 2, "", "forme inconnue"},
    ToolRow{"TwoModes", "--vcard --text", "", 2, "", "un seul mode"},
    ToolRow{"DisplayOnlyForLines", "--vcard --format display", "", 2, "", "--format display ne sert qu'avec --lines"},
    ToolRow{"CsvWithoutColumn", "--csv", "", 2, "", "--csv demande une colonne"},
    ToolRow{"CsvColumnZero", "--csv 00", "", 2, "", "--csv demande une colonne"},
    ToolRow{"CsvColumnOutOfRange", "--csv 99999999999999999999999", "", 2, "",
            "--csv : num\u00e9ro de colonne trop grand \u00ab 99999999999999999999999 \u00bb"},
    ToolRow{"ReportWithoutName", "--report ''", "", 2, "", "--report demande un fichier"},
    ToolRow{"DelimiterWithoutCsv", "--delimiter ';'", "", 2, "", "--delimiter ne sert qu'avec --csv"},
    ToolRow{"DelimiterOfTwo", "--csv 1 --delimiter ';;'", "", 2, "", "un seul caract\u00e8re"},
    ToolRow{"FlagWithValue", "--vcard=yes", "", 2, "", "--vcard ne prend pas de valeur"},
    ToolRow{"InPlaceOfStandardInput", "--in-place", "", 2, "", "--in-place demande des fichiers"},
    ToolRow{"VerboseOrReport", "--verbose --report r.txt", "", 2, "", "--verbose et --report"}),
    RowName{});

// A report file that is also a file read, or where standard output goes, is
// refused before anything is opened for writing: it would empty the data.
class ReportClash : public testing::TestWithParam<ScriptRow> {};

// The script, its status and the file's contents all go to one output, so a single comparison
// shows that the tool printed nothing, how it ended and that r.txt kept its bytes. An empty errHas
// is found in any text and so checks nothing.
TEST_P(ReportClash, LeavesTheDataAsItWas) {
    const ScriptRow& row = GetParam();
    const ToolFolder folder(row.name);
    // The same sentence ends kKept and the NullTakesBoth row; a change here must be made there
    // too.
    WriteFile(folder / "r.txt", "Appelez le 45 67 89 01.\n");
    // $? is the status of the last command the row ran, so the tool has to come last in its
    // script, after any ln or echo.
    const ToolRun run = folder.Shell(std::string(row.script) + "; echo \"status $?\"; cat \"$D/r.txt\"\n");
    EXPECT_EQ(run.out, row.out);
    EXPECT_NE(run.err.find(row.errHas), std::string::npos) << run.err;
}

// Begins with the report's name, not the input's: in the hard link row the input is h.txt, yet the
// message must name r.txt.
constexpr std::string_view kRead = "r.txt \u00bb : ce fichier est aussi \u00e0 convertir ; rien n'est \u00e9crit";
// The status is 2, as for bad usage, since the clash is found before any conversion.
constexpr std::string_view kKept = "status 2\nAppelez le 45 67 89 01.\n";

// The links give one file two names, so comparing paths as typed would not find these clashes;
// with standard input there is no name to compare at all. TakesStandardOutput appends with >>
// because a plain > would have the shell empty r.txt before the tool starts. /dev/null may take
// both, as it holds no data to lose.
INSTANTIATE_TEST_SUITE_P(Report, ReportClash, testing::Values(
    ScriptRow{"IsTheInput", "\"$T\" --text --report \"$D/r.txt\" \"$D/r.txt\"", kKept, kRead},
    ScriptRow{"IsTheInputInPlace", "\"$T\" --text --in-place --report \"$D/r.txt\" \"$D/r.txt\"", kKept, kRead},
    ScriptRow{"ThroughASymbolicLink", "ln -s r.txt \"$D/l.txt\" && \"$T\" --text --report \"$D/l.txt\" \"$D/r.txt\"",
             kKept, "l.txt \u00bb : ce fichier est aussi \u00e0 convertir"},
    ScriptRow{"ThroughAHardLink", "ln \"$D/r.txt\" \"$D/h.txt\" && \"$T\" --text --report \"$D/r.txt\" \"$D/h.txt\"",
             kKept, kRead},
    ScriptRow{"IsStandardInput", "\"$T\" --csv Tel --report \"$D/r.txt\" <\"$D/r.txt\"", kKept, kRead},
    ScriptRow{"TakesStandardOutput", "echo 45 67 89 01 | \"$T\" --report \"$D/r.txt\" >>\"$D/r.txt\"", kKept,
             "r.txt \u00bb : la sortie standard y va d\u00e9j\u00e0 ; rien n'est \u00e9crit"},
    ScriptRow{"NullTakesBoth", "echo 45 67 89 01 | \"$T\" --report /dev/null >/dev/null",
             "status 0\nAppelez le 45 67 89 01.\n", ""}), RowName{});

// The program speaks French whatever the locale; the system's own texts in
// its messages follow the user's language, accents included, in UTF-8.
struct LocaleColumn {
    const char* name;
    // Assignments handed to env, the only locale variables of those it clears that the tool then
    // sees.
    const char* environment;
    // Chooses which system text is expected; the program's own part is French either way.
    bool french;
};

struct MessageRow {
    const char* name;
    std::string_view arguments;  // $D: a folder holding a sub-folder
    // Has to end exactly where the system's text begins, the space after the colon included,
    // because the two are joined and searched for as one string.
    std::string_view ours;
    int error;  // whose text, the release's own, follows ours
};

// Combine crosses each locale with each message, so a row added to either list is tried with all
// of the other.
class Messages : public testing::TestWithParam<std::tuple<LocaleColumn, MessageRow>> {};

// The expected text is asked of the system at run time rather than written here, so the test does
// not depend on the wording of one release.
TEST_P(Messages, AreFrenchWithTheSystemsTextInTheUsersLanguage) {
    const auto& [locale, row] = GetParam();
    const ToolFolder folder(row.name);
    std::filesystem::create_directory(folder / "folder");
    // The runner's own settings are cleared first: LC_ALL would override the LANG and LC_MESSAGES
    // of the rows, and LANGUAGE could choose another translation.
    const ToolRun run = folder.Shell("env -u LANGUAGE -u LC_ALL -u LANG -u LC_MESSAGES -u LC_CTYPE " +
                                     std::string(locale.environment) + " \"$T\" " + std::string(row.arguments) + "\n");
    const std::string text = locale.french ? FrenchSystemText(row.error) : SystemText(row.error, "C");
    // With an empty text the search below would pass on the program's own words alone.
    ASSERT_FALSE(text.empty()) << "the system has no text for the error in this language";
    EXPECT_NE(run.err.find(std::string(row.ours) + text), std::string::npos) << run.err;
}

// These cases fail without any special set-up: /proc/self/mem opens but cannot be read at address
// 0, and /dev/full refuses every write as a full disk does. The Latin-1 locale still expects UTF-8
// in the message.
INSTANTIATE_TEST_SUITE_P(Locales, Messages, testing::Combine(testing::Values(
    LocaleColumn{"C", "LC_ALL=C", false},
    LocaleColumn{"French", "LC_ALL=fr_FR.UTF-8", true},
    LocaleColumn{"FrenchLanguageOnly", "LC_MESSAGES=fr_FR.UTF-8 LC_CTYPE=C", true},
    LocaleColumn{"FrenchLatin1", "LANG=fr_FR.ISO-8859-1", true}), testing::Values(
    MessageRow{"Missing", "\"$D/absent.txt\"", "absent.txt \u00bb : ouverture impossible : ", ENOENT},
    MessageRow{"Folder", "\"$D/folder\"", "folder \u00bb : lecture impossible : ", EISDIR},
    MessageRow{"InputOutput", "/proc/self/mem", "mem \u00bb : lecture impossible : ", EIO},
    MessageRow{"FullDisk", "--version >/dev/full", "la sortie standard : \u00e9criture impossible : ", ENOSPC})),
    [](const testing::TestParamInfo<std::tuple<LocaleColumn, MessageRow>>& info) {
        // The parameter is a pair, so both names are joined, as in "French_Missing", which keeps
        // each combination's name unique.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

TEST(TernavelConvertHelp, ExplainsInFrenchAndConvertsNothing) {
    const ToolFolder folder("help");
    const ToolRun run = folder.Convert("--help");
    ASSERT_EQ(run.status, 0);
    for (std::string_view part : {"Usage : ternavel-convert", "--origin ZONE", "par d\u00e9faut : province",
                                  "--vcard", "--csv COLONNE", "--text", "--format FORME",
                                  "--in-place[=SUFFIXE]", "--report FICHIER", "--version"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    // A terminal of 80 columns shows every line whole: characters, not bytes.
    for (std::size_t at = 0, end; at < run.out.size(); at = end + 1) {
        // Without a last line end, find gives npos and min turns it into the text's size; the next
        // start is then past the end and the loop stops.
        end = std::min(run.out.find('\n', at), run.out.size());
        const std::string line = run.out.substr(at, end - at);
        // Counts the bytes that do not continue a UTF-8 character, those not of the form 10xxxxxx:
        // "é" is C3 A9, and only C3 counts.
        const auto characters = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
        EXPECT_LE(characters, 80) << line;
    }
}

// The manual page describes every option the help names, and the forms.
TEST(TernavelConvertManual, NamesEveryOptionOfTheHelp) {
    const ToolFolder folder("manual");
    const std::string help = folder.Convert("--help").out;
    std::string manual = ReadFile(TERNAVEL_MANUAL);
    // The page's source writes its hyphens as \-, which would hide "--csv" from a plain search.
    // Each replacement shortens the text, so the loop ends.
    for (std::size_t at; (at = manual.find("\\-")) != std::string::npos;) manual.replace(at, 2, "-");
    std::size_t options = 0;
    // Only a line indented by exactly two spaces and starting with "--" counts as an option's
    // entry; options mentioned inside a sentence are passed over.
    for (std::size_t at = help.find("\n  --"); at != std::string::npos; at = help.find("\n  --", at + 1)) {
        const std::size_t start = at + 3;
        // The name stops at a space, a bracket or the line end, so "--in-place[=SUFFIXE]" is
        // looked up as "--in-place".
        const std::string option = help.substr(start, help.find_first_of(" [\n", start) - start);
        EXPECT_NE(manual.find(option), std::string::npos) << option;
        ++options;
    }
    // Were the help's layout to change, the loop might find nothing and pass; the exact count
    // prevents that. An option added to the help has to be counted here.
    EXPECT_EQ(options, 12u);
    for (const char* form : {"display", "national", "e164", "international", "tel:+33-1-45-67-89-01"})
        EXPECT_NE(manual.find(form), std::string::npos) << form;
}

// groff reads the page without a warning, with its encoding told and
// without, as Latin-1.
TEST(TernavelConvertManual, RendersWithoutWarnings) {
    const ToolFolder folder("groff");
    for (const char* options : {"-k", ""}) {
        // -ww turns on all warnings, -z drops the formatted page, and -k has the encoding worked
        // out before groff reads the page.
        const ToolRun run = folder.Shell(std::string("groff ") + options + " -ww -z -man " TERNAVEL_MANUAL);
        EXPECT_EQ(run.status, 0) << options;
        // A warning alone need not change groff's exit status, so standard error has to be empty
        // as well.
        EXPECT_EQ(run.err, "") << options;
    }
}

// A person typing at a terminal sees each answer before typing the next
// line, as with the window, in every form and mode that answers a line.
struct TerminalRow {
    const char* name;
    // Passed to execv without a shell: one element is one argument, and neither quotes nor $D mean
    // anything here.
    std::vector<const char*> arguments;
    // Has to end with a line end, which the test cuts off to build the echo it expects.
    std::string_view typed;
    std::string_view answer;  // as the terminal shows it, its line end included
};

class AtATerminal : public testing::TestWithParam<TerminalRow> {};

// The tool runs on a pseudo-terminal and its input is never ended. An answer kept in a buffer
// until the end of input would therefore not show, which is what the test is there to catch.
TEST_P(AtATerminal, EachLineIsAnsweredAtOnce) {
    const TerminalRow& row = GetParam();
    std::vector<char*> argv{const_cast<char*>(TERNAVEL_CONVERT)};
    for (const char* argument : row.arguments) argv.push_back(const_cast<char*>(argument));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    int terminal;
    // The child gets the new terminal as its standard input, output and error; the parent keeps
    // the other end, where writing is typing and reading is looking at the screen.
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0);
    if (child == 0) {
        execv(TERNAVEL_CONVERT, argv.data());
        // Reached only if execv failed. _exit leaves at once, so the copy of the test program does
        // not go on to run its exit handlers or further tests.
        _exit(127);
    }
    // The child need not be ready yet: the terminal holds the line until it is read.
    ASSERT_EQ(write(terminal, row.typed.data(), row.typed.size()), static_cast<ssize_t>(row.typed.size()));
    // The terminal echoes the line typed: the answer is what follows it.
    const std::string wanted = std::string(row.typed.substr(0, row.typed.size() - 1)) + "\r\n" + std::string(row.answer);
    // Echo and answer may come in several pieces, so the search is made over everything read so
    // far.
    std::string shown;
    pollfd ready{terminal, POLLIN, 0};
    // Not a measure of time: only a bound on waiting for an answer that never comes.
    while (shown.find(wanted) == std::string::npos && poll(&ready, 1, 10000) == 1) {
        char bytes[256];
        const ssize_t got = read(terminal, bytes, sizeof bytes);
        // Once the child is gone, reading its terminal gives an error or nothing; the check below
        // then shows what had arrived.
        if (got <= 0) break;
        shown.append(bytes, static_cast<std::size_t>(got));
    }
    EXPECT_NE(shown.find(wanted), std::string::npos) << shown;
    // The tool is still waiting for another line and would not end by itself. waitpid then
    // collects it, so that no zombie process is left.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(terminal);
}

// The answers end in \r\n although the tool is given \n, because the terminal adds the carriage
// return on output.
INSTANTIATE_TEST_SUITE_P(Typed, AtATerminal, testing::Values(
    TerminalRow{"WindowsText", {"--origin", "ile-de-france"}, "45 67 89 01\n", "01 45 67 89 01\r\n"},
    TerminalRow{"Form", {"--format", "e164", "--origin", "ile-de-france"}, "45 67 89 01\n", "+33145678901\r\n"},
    TerminalRow{"Text", {"--text", "--origin", "ile-de-france"}, "Appelez le 45 67 89 01.\n",
                "Appelez le 01 45 67 89 01.\r\n"},
    TerminalRow{"Csv", {"--csv", "2", "--origin", "ile-de-france"}, "Bureau,45 67 89 01\n",
                "Bureau,01 45 67 89 01\r\n"}), RowName{});

TEST(TernavelConvertVersion, IsTheProjectVersion) {
    const ToolFolder folder("version");
    const ToolRun run = folder.Convert("--version");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "ternavel-convert (Ternavel) " TERNAVEL_PROJECT_VERSION "\n");
}

// Standard error holds one line at the end, and nothing before, whatever
// the mode: how many numbers were converted, left and unreadable; a number
// already of today's plan, in whatever form, is none of these.
struct QuietRow {
    const char* name;
    std::string_view arguments;
    std::string_view input;
    // Without the program's name before it and the line end after it, which the test adds.
    std::string_view summary;
};

class Quiet : public testing::TestWithParam<QuietRow> {};

// Equality, not a search: one message more on standard error, before or after the summary, fails
// the row.
TEST_P(Quiet, SaysOnlyTheSummary) {
    const QuietRow& row = GetParam();
    const ToolFolder folder(row.name);
    const ToolRun run = folder.Convert(row.arguments, row.input);
    EXPECT_EQ(run.err, "ternavel-convert : " + std::string(row.summary) + "\n");
}

// In Lines, "11" and "45 67 89 01" are the two converted and "20 12 34 56" the one left; the empty
// line, "abc" and the current number count nowhere. With a form, "11" is no longer converted and
// is the one left. A value with digits that is no number, such as "voir plus bas 1" or one of 26
// digits, is "illisible". The count of cut lines appears only when there are some.
INSTANTIATE_TEST_SUITE_P(ByDefault, Quiet, testing::Values(
    QuietRow{"Lines", "--origin ile-de-france", "11\n\nabc\n20 12 34 56\n45 67 89 01\n01 45 67 89 01\n",
             "2 num\u00e9ros convertis, 1 laiss\u00e9 tel quel, 0 illisible"},
    QuietRow{"LinesInAForm", "--format e164", "45 67 89 01\n45 67 89 02\n+33545678903\n05.45.67.89.04\n11\n",
             "2 num\u00e9ros convertis, 1 laiss\u00e9 tel quel, 0 illisible"},
    QuietRow{"LinesCut", "", "45 67 89 01, bureau du rez-de-chauss\u00e9e\n",
             "1 num\u00e9ro converti, 0 laiss\u00e9 tel quel, 0 illisible, 1 ligne coup\u00e9e"},
    QuietRow{"Vcard", "--vcard --origin ile-de-france",
             "TEL:45 67 89 01\r\nTEL:45 67 89 02\r\nTEL:20 12 34 56\r\nTEL;TYPE=cell:voir plus bas 1\r\n"
             "TEL:+33 1 45 67 89 03\r\n",
             "2 num\u00e9ros convertis, 1 laiss\u00e9 tel quel, 1 illisible"},
    QuietRow{"Csv", "--csv 2", "A,45 67 89 01\nB,\nC,12345678901234567890123456\nD,+33 5 45 67 89 04\n",
             "1 num\u00e9ro converti, 0 laiss\u00e9 tel quel, 1 illisible"},
    QuietRow{"Text", "--text", "Appelez le 45 67 89 01 ou le 45 67 89 02, de l'\u00e9tranger +33 1 45 67 89 03.\n",
             "2 num\u00e9ros convertis, 0 laiss\u00e9 tel quel, 0 illisible"}), RowName{});

TEST(TernavelConvertReport, GoesToTheFileNamedAndNotToStandardError) {
    const ToolFolder folder("report");
    WriteFile(folder / "c.vcf", "BEGIN:VCARD\r\nTEL:45 67 89 01\r\nTEL:20 12 34 56\r\nEND:VCARD\r\n");
    const ToolRun run = folder.Convert("--vcard --origin ile-de-france --report \"$D/r.txt\" \"$D/c.vcf\"");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "ternavel-convert : 1 num\u00e9ro converti, 1 laiss\u00e9 tel quel, 0 illisible\n");
    // The whole report is compared: converted numbers are listed too, with old and new form, and
    // lines are counted from 1 with BEGIN:VCARD as the first. The file is named by its full path,
    // as $D expands to it in the argument.
    EXPECT_EQ(ReadFile(folder / "r.txt"),
              "\u00ab " + (folder / "c.vcf").string() + " \u00bb, ligne 2 : \u00ab 45 67 89 01 \u00bb \u2192 "
              "\u00ab 01 45 67 89 01 \u00bb\n"
              "\u00ab " + (folder / "c.vcf").string() + " \u00bb, ligne 3 : \u00ab 20 12 34 56 \u00bb "
              "non converti : num\u00e9ro non reconnu\n");
}

}  // namespace
