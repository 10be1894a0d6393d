// What the program answers on its command line before it starts.
#include "app/commandline.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "namedrow.h"
#include "versionnumbers.h"

namespace {

// The pointers lead into the strings' own buffers, so arguments must outlive the result and stay
// unchanged while it is used. No null pointer is added at the end: the vector's size is the
// argument count.
std::vector<char*> Argv(std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return argv;
}

// Runs the answer over arguments into memory: the exit code and the text.
std::pair<std::optional<int>, std::string> Answer(std::vector<std::string> arguments) {
    const std::vector<char*> argv = Argv(arguments);
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    const std::optional<int> code = AnswerCommandLine(argv, out);
    // open_memstream brings text and size up to date only on a flush or close, so the stream is
    // closed before they are read. The buffer is then the caller's to free.
    std::fclose(out);
    std::string written(text, size);
    std::free(text);
    return {code, written};
}

struct TCase {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<int> code;
    std::string firstLine;  // of what is written
};

class CommandLine : public testing::TestWithParam<TCase> {};

TEST_P(CommandLine, AnswersTheInformationOptionsOnly) {
    const auto [code, written] = Answer(GetParam().arguments);
    EXPECT_EQ(code, GetParam().code);
    // With no newline, find gives npos and substr keeps the whole text, so an empty answer
    // compares equal to an empty firstLine.
    EXPECT_EQ(written.substr(0, written.find('\n')), GetParam().firstLine);
}

const std::string kVersionLine = "ternavel (Ternavel) " TERNAVEL_VERSION;
const std::string kUsageLine = "Usage : ternavel [OPTION]... [FICHIER]...";

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    testing::Values(TCase{"none", {"ternavel"}, std::nullopt, ""},
                    TCase{"no_program_name", {}, std::nullopt, ""},
                    TCase{"version", {"ternavel", "--version"}, 0, kVersionLine},
                    TCase{"help", {"ternavel", "--help"}, 0, kUsageLine},
                    TCase{"the_first_named_wins", {"ternavel", "--help", "--version"}, 0, kUsageLine},
                    TCase{"after_qt_options", {"ternavel", "-platform", "offscreen", "--version"}, 0, kVersionLine},
                    TCase{"qt_options_alone", {"ternavel", "-platform", "offscreen"}, std::nullopt, ""},
                    TCase{"the_program_name_is_no_option", {"--version"}, std::nullopt, ""},
                    TCase{"a_prefix_is_no_option", {"ternavel", "--vers"}, std::nullopt, ""}),
    RowName{});

TEST(CommandLineOutput, AnAnswerThatCannotBeWrittenFails) {
    // Opening /dev/full succeeds, but writes to it fail for want of space. As stdio buffers, the
    // failure may show only at a flush, which has to come before AnswerCommandLine returns for it
    // to give 1.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::vector<std::string> arguments{"ternavel", "--help"};
    EXPECT_EQ(AnswerCommandLine(Argv(arguments), full), 1);
    std::fclose(full);
}

}  // namespace
