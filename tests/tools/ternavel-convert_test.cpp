#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "namedrow.h"

namespace {

namespace fs = std::filesystem;

// A path of its own in the temporary folder, which other runs of these tests
// on the machine share.
fs::path PrivateTempPath(std::string_view name) {
    return fs::path(testing::TempDir()) / ("ternavel-convert-" + std::to_string(getpid()) + "-" + std::string(name));
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Each case gets a folder holding a.txt, b.txt and a sub-folder; "@" in the
// arguments stands for that folder.
struct ToolRow {
    const char* name;
    std::string_view arguments;
    std::string_view input;
    int status;
    std::string_view out;
    std::string_view errHas;  // empty: nothing on standard error
};

class TernavelConvert : public testing::TestWithParam<ToolRow> {
protected:
    void SetUp() override {
        folder_ = PrivateTempPath(GetParam().name);
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "folder");
        Write(folder_ / "a.txt", "45 67 89 01\n");
        Write(folder_ / "b.txt", "1 45 67 89 01 23 45 67 89 01\n19 590 12 34 56");
    }
    void TearDown() override { fs::remove_all(folder_); }

    Outcome Convert(std::string_view arguments, std::string_view input) const {
        std::string args(arguments);
        for (std::size_t at; (at = args.find('@')) != std::string::npos;)
            args.replace(at, 1, folder_.string());
        Write(folder_ / "in", input);
        const std::string command = std::string(TERNAVEL_CONVERT) + " " + args + " <" +
                                    (folder_ / "in").string() + " >" + (folder_ / "out").string() +
                                    " 2>" + (folder_ / "err").string();
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(folder_ / "out"),
                ReadAll(folder_ / "err")};
    }

    fs::path folder_;
};

TEST_P(TernavelConvert, WritesOneLinePerLineAndTheRightStatus) {
    const ToolRow& row = GetParam();
    const Outcome run = Convert(row.arguments, row.input);
    EXPECT_EQ(run.status, row.status);
    EXPECT_EQ(run.out, row.out);
    if (row.errHas.empty())
        EXPECT_EQ(run.err, "");
    else
        EXPECT_NE(run.err.find(row.errHas), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(StandardInput, TernavelConvert, testing::Values(
    ToolRow{"IleDeFrance", "--origin ile-de-france", "45 67 89 01\n", 0, "01 45 67 89 01\n", ""},
    ToolRow{"ProvinceByDefault", "", "45 67 89 01\n", 0, "05 45 67 89 01\n", ""},
    ToolRow{"OriginWithEquals", "--origin=province", "45 67 89 01\n", 0, "05 45 67 89 01\n", ""},
    ToolRow{"LineForLine", "--origin ile-de-france", "11\n\nabc\n20 12 34 56\n", 0,
            "3611\n\n\nLe num\u00e9ro n'est pas reconnu !\n", ""},
    ToolRow{"CarriageReturnsDropped", "", "45 67 89 01\r\n0145678901\r\n", 0,
            "05 45 67 89 01\n01 45 67 89 01\n", ""},
    ToolRow{"LastLineWithoutNewline", "", "11", 0, "3611\n", ""},
    ToolRow{"AccentsAreOneCharacter", "", "t\u00e9l\u00e9phone 45 67 89 01\n", 0,
            "05 45 67 89 01\n", ""},
    ToolRow{"FullwidthDigitsAreNoDigits", "", "\uff11\uff11\n", 0, "\n", ""},
    ToolRow{"LongLineCutAndNamed", "", "11\n1234567890123456789012345\n", 1,
            "3611\n12345678901234567890123\n", "ligne 2"},
    ToolRow{"LongLineCutByCharactersNotBytes", "",
            "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
            "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e945678901\n",
            1, "45\n", "ligne 1"}), RowName{});

INSTANTIATE_TEST_SUITE_P(Files, TernavelConvert, testing::Values(
    ToolRow{"InOrderOfTheArguments", "@/b.txt @/a.txt", "", 1,
            "1 45 67 89 01 23 45 67\n05 90 12 34 56\n05 45 67 89 01\n", "b.txt, ligne 1"},
    ToolRow{"DashIsStandardInput", "--origin ile-de-france @/a.txt -", "11\n", 0,
            "01 45 67 89 01\n3611\n", ""},
    ToolRow{"MissingFileNamedOthersConverted", "@/missing.txt @/a.txt", "", 1,
            "05 45 67 89 01\n", "missing.txt : No such file"},
    ToolRow{"FolderNamedOthersConverted", "@/a.txt @/folder", "", 1, "05 45 67 89 01\n",
            "folder : Is a directory"}), RowName{});

INSTANTIATE_TEST_SUITE_P(BadUsage, TernavelConvert, testing::Values(
    ToolRow{"UnknownOrigin", "--origin paris", "11\n", 2, "", "paris"},
    ToolRow{"OriginWithoutZone", "--origin", "11\n", 2, "", "--origin"},
    ToolRow{"UnknownOption", "--verbose @/a.txt", "", 2, "", "--verbose"}),
    RowName{});

TEST(TernavelConvertHelp, ExplainsInFrenchAndConvertsNothing) {
    const fs::path out = PrivateTempPath("help");
    const std::string command = std::string(TERNAVEL_CONVERT) + " --help </dev/null >" + out.string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string help = ReadAll(out);
    fs::remove(out);
    EXPECT_NE(help.find("Usage : ternavel-convert"), std::string::npos);
    EXPECT_NE(help.find("--origin ZONE"), std::string::npos);
    EXPECT_NE(help.find("par d\u00e9faut : province"), std::string::npos);
}

}  // namespace
