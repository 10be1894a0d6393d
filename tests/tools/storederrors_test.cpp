// What cannot be read or converted is said, with exit status 1, in every
// mode, and never copied in silence: a read error, an encoding the program
// does not read, a CSV column that no record has. A file converted in place
// is then left as it was.
#include <gtest/gtest.h>

#include <string>

#include "namedrow.h"
#include "toolrun.h"

namespace {

using namespace std::literals;

struct ErrorRow {
    const char* name;
    std::string_view arguments;  // the file is $D/file
    std::string file;
    std::string_view errHas;
};

class StoredErrors : public testing::TestWithParam<ErrorRow> {};

TEST_P(StoredErrors, AreSaidAndLeaveTheFileAsItWas) {
    const ErrorRow& row = GetParam();
    const ToolFolder folder(row.name);
    WriteFile(folder / "file", row.file);
    std::filesystem::create_directory(folder / "folder");
    const ToolRun run = folder.Convert(std::string(row.arguments) + " \"$D/file\"");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(row.errHas), std::string::npos) << run.err;
    const ToolRun inPlace = folder.Convert(std::string(row.arguments) + " --in-place \"$D/file\"");
    EXPECT_EQ(inPlace.status, 1);
    EXPECT_EQ(ReadFile(folder / "file"), row.file);
}

// Half a megabyte of good UTF-16 lines, then a surrogate without its pair.
std::string LateBadUtf16() {
    std::string text = "\xFF\xFE";
    for (int i = 0; i < 20000; ++i) text += "4\0" "5\0" " \0" "6\0" "7\0" " \0" "8\0" "9\0" " \0" "0\0" "1\0\n\0"sv;
    return text + "\x00\xDC\n\0"s;
}

INSTANTIATE_TEST_SUITE_P(Encodings, StoredErrors, testing::Values(
    ErrorRow{"Utf16WithoutMark", "--vcard", "T\0E\0L\0:\0" "4\0" "5\0"s,
             "file \u00bb : lecture impossible : UTF-16 sans indicateur d'ordre des octets"},
    ErrorRow{"Utf32WithMark", "--text", "\xFF\xFE\0\0" "4\0\0\0"s,
             "file \u00bb : lecture impossible : UTF-32, que ce programme ne lit pas"},
    ErrorRow{"Utf32WithoutMark", "--csv 1", "4\0\0\0" "5\0\0\0"s, "lecture impossible : UTF-32"},
    ErrorRow{"OddLastByte", "--lines", "\xFF\xFE" "4\0" "5"s, "lecture impossible : UTF-16 invalide apr\u00e8s 4 octets"},
    ErrorRow{"LoneSurrogate", "--text", "\xFF\xFE" "4\0\x00\xDC" "5\0"s, "UTF-16 invalide apr\u00e8s 4 octets"},
    ErrorRow{"LoneSurrogateLaterOn", "--lines", LateBadUtf16(), "UTF-16 invalide apr\u00e8s 480002 octets"}),
    RowName{});

INSTANTIATE_TEST_SUITE_P(Csv, StoredErrors, testing::Values(
    ErrorRow{"ColumnPastTheLast", "--csv 3", "Nom,Tel\nMairie,45 67 89 01\n",
             "file \u00bb : pas de colonne 3, aucune ligne n'en a autant ; rien n'y est converti"},
    ErrorRow{"NoSuchHeader", "--csv Fax", "Nom,Tel\nMairie,45 67 89 01\n",
             "file \u00bb : pas de colonne \u00ab Fax \u00bb dans l'en-t\u00eate"}), RowName{});

// A value this long is no number: the file is copied as it is, and the
// report names the value.
TEST(StoredErrorsVcard, ATelValueOfFourKilobytesIsNamed) {
    const ToolFolder folder("long-tel");
    const std::string card = "BEGIN:VCARD\r\nTEL:45 67 89 01" + std::string(5000, '1') + "\r\nEND:VCARD\r\n";
    const ToolRun run = folder.Convert("--vcard --report \"$D/report\"", card);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, card);
    const std::string report = ReadFile(folder / "report");
    EXPECT_NE(report.find("ligne 2 : \u00ab 45 67 89 01111"), std::string::npos) << report;
    EXPECT_NE(report.find("non converti : plus de 23 caract\u00e8res"), std::string::npos) << report;
}

class ReadErrors : public testing::TestWithParam<const char*> {};

TEST_P(ReadErrors, EndInEveryModeWithAMessage) {
    const ToolFolder folder("read-error");
    std::filesystem::create_directory(folder / "folder");
    const ToolRun run = folder.Convert(std::string(GetParam()) + " \"$D/folder\"");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("folder \u00bb : lecture impossible : Is a directory"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ReadErrors, testing::Values("--lines", "--vcard", "--csv 1", "--text"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param + 2) == "csv 1" ? "csv" : std::string(info.param + 2);
                         });

}  // namespace
