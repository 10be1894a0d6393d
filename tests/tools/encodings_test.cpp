// Stored files in UTF-16 (either byte order, with its mark) or with lone CR
// line ends are converted in every mode as their UTF-8 and LF twins are,
// and written back in their own encoding and line ends: every byte that is
// not a number comes out as it went in, in constant memory.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <tuple>

#include "namedrow.h"
#include "toolrun.h"

namespace {

// Another converter than the program's own, so that it checks the program.
std::string Iconv(std::string_view utf8, const char* to) {
    const iconv_t conversion = iconv_open(to, "UTF-8");
    EXPECT_NE(conversion, reinterpret_cast<iconv_t>(-1));
    std::string in(utf8);
    std::string out(4 * in.size() + 4, '\0');
    char* from = in.data();
    char* into = out.data();
    std::size_t left = in.size();
    std::size_t room = out.size();
    EXPECT_NE(iconv(conversion, &from, &left, &into, &room), static_cast<std::size_t>(-1)) << utf8;
    iconv_close(conversion);
    out.resize(out.size() - room);
    return out;
}

std::string CrLines(std::string_view text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) continue;
        lines += text[i] == '\n' ? '\r' : text[i];
    }
    return lines;
}

struct Encoding {
    const char* name;
    const char* iconv;      // nullptr: UTF-8 kept
    std::string_view mark;
    bool crLines;

    std::string Of(std::string_view utf8) const {
        const std::string lines = crLines ? CrLines(utf8) : std::string(utf8);
        return iconv ? std::string(mark) + Iconv(lines, iconv) : lines;
    }
};

const Encoding kEncodings[] = {
    {"Utf8", nullptr, "", false},
    {"Utf16LittleEndian", "UTF-16LE", "\xFF\xFE", false},
    {"Utf16BigEndian", "UTF-16BE", "\xFE\xFF", false},
    {"CrLines", nullptr, "", true},
    {"Utf16CrLines", "UTF-16LE", "\xFF\xFE", true},
};

struct ModeRow {
    const char* name;
    std::string_view arguments;
    std::string_view input;     // UTF-8 with LF or CRLF lines
    std::string_view expected;  // the same
};

const ModeRow kModes[] = {
    {"Lines", "--origin ile-de-france", "45 67 89 01\n01.45.67.89.02\r\nt\u00e9l\u00e9phone 45 67 89 03\n\n",
     "01 45 67 89 01\n01 45 67 89 02\n01 45 67 89 03\n\n"},
    {"Vcard", "--vcard --origin ile-de-france --format international",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Mairie d'\u00c9vry \u260e \U0001F3DB\r\nTEL;TYPE=work:45 67\r\n 89 01\r\n"
     "NOTE:appeler le 45 67 89 01\r\nEND:VCARD\r\n",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Mairie d'\u00c9vry \u260e \U0001F3DB\r\nTEL;TYPE=work:+33 1 45 67 89 01\r\n"
     "NOTE:appeler le 45 67 89 01\r\nEND:VCARD\r\n"},
    {"Csv", "--csv T\u00e9l\u00e9phone --origin ile-de-france",
     "Nom;T\u00e9l\u00e9phone\r\n\"Cabinet Exemple\r\n\u00e0 Paris\";45 67 89 01\r\n",
     "Nom;T\u00e9l\u00e9phone\r\n\"Cabinet Exemple\r\n\u00e0 Paris\";01 45 67 89 01\r\n"},
    {"Text", "--text --origin ile-de-france",
     "\u00c9crire \u00e0 la Mairie \U0001F4EE\nou appeler le 45.67.89.01 avant midi.\n",
     "\u00c9crire \u00e0 la Mairie \U0001F4EE\nou appeler le 01 45 67 89 01 avant midi.\n"},
};

class Encodings : public testing::TestWithParam<std::tuple<ModeRow, Encoding>> {};

TEST_P(Encodings, ConvertAsInUtf8AndComeBackInTheirOwn) {
    const auto& [mode, encoding] = GetParam();
    const ToolFolder folder(std::string(mode.name) + encoding.name);
    const ToolRun run = folder.Convert(std::string(mode.arguments) + " --report \"$D/report\"", encoding.Of(mode.input));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, encoding.Of(mode.expected));
    // In place too, the file keeps its encoding.
    WriteFile(folder / "file", encoding.Of(mode.input));
    const ToolRun inPlace = folder.Convert(std::string(mode.arguments) + " --report \"$D/report\" --in-place \"$D/file\"");
    EXPECT_EQ(inPlace.status, 0) << inPlace.err;
    EXPECT_EQ(ReadFile(folder / "file"), encoding.Of(mode.expected));
}

std::string ModeAndEncodingName(const testing::TestParamInfo<std::tuple<ModeRow, Encoding>>& info) {
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryMode, Encodings,
                         testing::Combine(testing::ValuesIn(kModes), testing::ValuesIn(kEncodings)),
                         ModeAndEncodingName);

// The report names lines as the file has them.
TEST(EncodingsReport, CountsTheLinesOfTheFile) {
    const ToolFolder folder("report-lines");
    const ToolRun run = folder.Convert("--vcard --origin ile-de-france --report \"$D/report\"",
                                       "\xFF\xFE" + Iconv("N:Mairie\rTEL:20 12 34 56\r", "UTF-16LE"));
    EXPECT_EQ(run.status, 1);
    const std::string report = ReadFile(folder / "report");
    EXPECT_NE(report.find("ligne 2 : \u00ab 20 12 34 56 \u00bb non converti"), std::string::npos) << report;
}

TEST(EncodingsMemory, AHundredMegabytesOfUtf16TakeNoMoreMemory) {
#ifdef TERNAVEL_SANITIZED
    GTEST_SKIP() << "the sanitizers reserve terabytes of address space";
#endif
    const ToolFolder folder("utf16-memory");
    // U+4141 fifty million times on one line, then a number on the next.
    const ToolRun run = folder.Shell(
        "text() { printf '\\376\\377'; head -c 100000000 /dev/zero | tr '\\0' A; printf \"\\0\\n$1\\0\\n\"; }\n"
        "text '\\0004\\0005\\0 \\0006\\0007\\0 \\0008\\0009\\0 \\0000\\0001' |\n"
        "  (ulimit -v 20000; exec \"$T\" --text --origin ile-de-france) | cksum\n"
        "text '\\0000\\0001\\0 \\0004\\0005\\0 \\0006\\0007\\0 \\0008\\0009\\0 \\0000\\0001' | cksum\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::size_t newline = run.out.find('\n');
    ASSERT_NE(newline, std::string::npos) << run.out;
    EXPECT_EQ(run.out.substr(0, newline + 1), run.out.substr(newline + 1)) << run.err;
}

}  // namespace
