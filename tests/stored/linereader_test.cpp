// Lines come whole when they fit the buffer, else in pieces that end on a
// character and never between '\r' and '\n'; their numbers and places count
// from the input's start. UTF-16 comes as UTF-8, lone CRs as line ends, and
// an encoding that cannot be read is a read error that says what it is.
#include "stored/linereader.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "namedrow.h"

namespace convert {
namespace {

using namespace std::string_view_literals;

// One delivered piece with its place, copied out so that it can be compared after the reader has
// moved on. The defaulted comparison lets whole vectors be checked at once.
struct Piece {
    std::string bytes;
    bool first;
    bool last;
    std::uint64_t line;
    // Counted in the bytes delivered, not those read: in UTF-16 "ab\r\n" takes 8 bytes after the
    // mark, but the next line is expected at 4.
    std::uint64_t offset;
    bool operator==(const Piece&) const = default;
};

std::vector<Piece> Pieces(std::string_view input, std::size_t capacity) {
    LineReader in(input, capacity);
    std::vector<Piece> pieces;
    // Line and Offset speak of the piece just delivered, so they are read before the next call to
    // Next.
    for (LinePiece piece; in.Next(piece);)
        pieces.push_back({std::string(piece.bytes), piece.first, piece.last, in.Line(), in.Offset()});
    // Next returns false at the end and on an error alike; only this check tells them apart.
    EXPECT_EQ(in.Error(), 0);
    return pieces;
}

struct ReaderRow {
    const char* name;
    std::string_view input;
    std::size_t capacity;
    std::vector<Piece> pieces;
};

class Reader : public testing::TestWithParam<ReaderRow> {};

TEST_P(Reader, CutsLinesOnlyWhereTheyDoNotFit) {
    EXPECT_EQ(Pieces(GetParam().input, GetParam().capacity), GetParam().pieces);
}

// With room for 8 bytes, "abcdefg" followed by the two bytes of é stops at 7, and the next piece
// starts at offset 7 with é whole. Bytes that form no character get no such care: 0xF5 leads no
// UTF-8 sequence, so it fills the eighth place and the 0x80 after it opens the next piece. The
// pieces of one line share its number, with first set on the opening one and last on the closing
// one.
INSTANTIATE_TEST_SUITE_P(Lines, Reader, testing::Values(
    ReaderRow{"WholeLines", "ab\r\ncd\nef", 8,
              {{"ab\r\n", true, true, 1, 0}, {"cd\n", true, true, 2, 4}, {"ef", true, true, 3, 7}}},
    ReaderRow{"EmptyInput", "", 8, {}},
    ReaderRow{"EmptyLines", "\n\n", 8, {{"\n", true, true, 1, 0}, {"\n", true, true, 2, 1}}},
    ReaderRow{"LongLineInPieces", "abcdefghijk\nz\n", 8,
              {{"abcdefgh", true, false, 1, 0}, {"ijk\n", false, true, 1, 8}, {"z\n", true, true, 2, 12}}},
    ReaderRow{"CharacterThatFitsKept", "abcdef\xC3\xA9gh\n", 8,
              {{"abcdef\xC3\xA9", true, false, 1, 0}, {"gh\n", false, true, 1, 8}}},
    ReaderRow{"CharacterNotSplit", "abcdefg\xC3\xA9h\n", 8,
              {{"abcdefg", true, false, 1, 0}, {"\xC3\xA9h\n", false, true, 1, 7}}},
    ReaderRow{"FourByteCharacterNotSplit", "abcde\xF0\x9F\x98\x80\n", 8,
              {{"abcde", true, false, 1, 0}, {"\xF0\x9F\x98\x80\n", false, true, 1, 5}}},
    ReaderRow{"StrayContinuationBytesMayBeSplit", "abcdef\x80\x80\x80\n", 8,
              {{"abcdef\x80\x80", true, false, 1, 0}, {"\x80\n", false, true, 1, 8}}},
    ReaderRow{"FirstTwoByteCharacterNotSplit", "abcdefg\xC2\xA0h\n", 8,
              {{"abcdefg", true, false, 1, 0}, {"\xC2\xA0h\n", false, true, 1, 7}}},
    ReaderRow{"ByteThatLeadsNoSequenceMayBeSplit", "abcdefg\xF5\x80h\n", 8,
              {{"abcdefg\xF5", true, false, 1, 0}, {"\x80h\n", false, true, 1, 8}}},
    ReaderRow{"CarriageReturnKeptWithItsNewline", "abcdefg\r\n", 8,
              {{"abcdefg", true, false, 1, 0}, {"\r\n", false, true, 1, 7}}}), RowName{});

// The first buffer settles the line ends. "a\rbcdefg" has a CR and no LF, so CRs end lines and
// come as '\n', while the LF that follows comes as '\r' and ends nothing. "abcdefgh" has neither,
// so the later CR stays an ordinary byte. Literals are split after the mark because "\xFEa" would
// be read as one hex escape, and the sv suffix keeps the zero bytes.
INSTANTIATE_TEST_SUITE_P(Encodings, Reader, testing::Values(
    ReaderRow{"Utf16LittleEndian", "\xFF\xFE" "a\0b\0\r\0\n\0\xE9\0"sv, 8,
              {{"ab\r\n", true, true, 1, 0}, {"\xC3\xA9", true, true, 2, 4}}},
    ReaderRow{"Utf16BigEndian", "\xFE\xFF\0a\0\n\0b"sv, 8, {{"a\n", true, true, 1, 0}, {"b", true, true, 2, 2}}},
    ReaderRow{"Utf16MarkAlone", "\xFF\xFE", 8, {}},
    ReaderRow{"Utf16CharacterNotSplit", "\xFF\xFE\x0E\x26\x0E\x26\x0E\x26\n\0"sv, 8,
              {{"\u260e\u260e", true, false, 1, 0}, {"\u260e\n", false, true, 1, 6}}},
    ReaderRow{"Utf16SurrogatePair", "\xFF\xFE\x3D\xD8\x00\xDE\n\0"sv, 8, {{"\U0001F600\n", true, true, 1, 0}}},
    ReaderRow{"Utf16FirstSupplementary", "\xFF\xFE\x00\xD8\x00\xDC"sv, 8, {{"\U00010000", true, true, 1, 0}}},
    ReaderRow{"Utf16PrivateUseIsNoSurrogate", "\xFF\xFE\x00\xE0"sv, 8, {{"\uE000", true, true, 1, 0}}},
    ReaderRow{"CarriageReturnLines", "ab\rcd\r", 8, {{"ab\n", true, true, 1, 0}, {"cd\n", true, true, 2, 3}}},
    ReaderRow{"LaterLineFeedsComeAsCarriageReturns", "a\rbcdefg\nh", 8,
              {{"a\n", true, true, 1, 0}, {"bcdefg\rh", true, false, 2, 2}}},
    ReaderRow{"Utf16CarriageReturnLines", "\xFF\xFE" "a\0\r\0b\0"sv, 8, {{"a\n", true, true, 1, 0}, {"b", true, true, 2, 2}}},
    ReaderRow{"StrayCarriageReturnOfLineFeedText", "a\rb\nc\n", 8, {{"a\rb\n", true, true, 1, 0}, {"c\n", true, true, 2, 4}}},
    ReaderRow{"LineEndsOfTheFirstBufferOnly", "abcdefgh\rij\n", 8,
              {{"abcdefgh", true, false, 1, 0}, {"\rij\n", false, true, 1, 8}}}), RowName{});

TEST(ReaderEncoding, IsTheInputsOwn) {
    struct Case {
        std::string_view input;
        Unicode unicode;
        bool crLines;
    };
    for (const Case& c : {Case{"ab\ncd", Unicode::uUtf8, false}, Case{"ab\rcd", Unicode::uUtf8, true},
                          Case{"\xFF\xFE" "a\0\n\0"sv, Unicode::uUtf16Le, false},
                          Case{"\xFE\xFF\0a\0\r"sv, Unicode::uUtf16Be, true}}) {
        LineReader in(c.input, 8);
        // Open settles the encoding before a line is taken, so it can be asked for at once.
        ASSERT_TRUE(in.Open());
        EXPECT_EQ(in.Encoding().unicode, c.unicode) << c.input;
        EXPECT_EQ(in.Encoding().crLines, c.crLines) << c.input;
    }
}

// A pipe is no terminal: a mark that its writer sends in two writes is
// waited for whole, where a person typing would be answered at once.
TEST(ReaderEncoding, WaitsForAMarkThatComesInTwoWritesOfAPipe) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // Half of the mark only: the reader must go on waiting instead of taking this byte for text.
    ASSERT_EQ(::write(ends[1], "\xFF", 1), 1);
    LineReader in(ends[0], 8);
    std::string line;
    // Next blocks until more bytes arrive, so it runs in a thread of its own while this one writes
    // the rest.
    std::thread reader([&] {
        LinePiece piece;
        if (in.Next(piece)) line = piece.bytes;
    });
    // The rest is written once the first byte has been read alone.
    for (int pending = 1; pending > 0;) ASSERT_EQ(::ioctl(ends[0], FIONREAD, &pending), 0);
    // The count is given because the data contains zero bytes: 0xFE completes the little-endian
    // mark, then come "a" and a newline at two bytes each.
    EXPECT_EQ(::write(ends[1], "\xFE" "a\0\n\0", 5), 5);
    ::close(ends[1]);
    // The thread writes line and uses the reader, so both may be looked at only after it has
    // ended.
    reader.join();
    ::close(ends[0]);
    EXPECT_EQ(in.Encoding().unicode, Unicode::uUtf16Le);
    EXPECT_EQ(line, "a\n");
}

// Lines taken as many at once open the input as a single one does.
TEST(ReaderEncoding, IsReadByTheFirstBlockOfLines) {
    LineReader utf16("\xFF\xFE" "a\0\n\0b\0"sv, 8);
    LinePiece piece;
    ASSERT_TRUE(utf16.NextLines(piece));
    EXPECT_EQ(piece.bytes, "a\n");
    // The UTF-32 mark begins with the two bytes of the little-endian UTF-16 mark; the two zero
    // bytes after them make the difference.
    LineReader utf32("\xFF\xFE\0\0a\0\0\0"sv, 8);
    EXPECT_FALSE(utf32.NextLines(piece));
    EXPECT_EQ(utf32.Fault(), EncodingFault::efUtf32);
}

struct FaultRow {
    const char* name;
    std::string_view input;
    EncodingFault fault;
    // Counted in bytes of the input with its mark, unlike Offset, which counts delivered bytes.
    std::uint64_t offset;
    std::string_view delivered;  // what came before the fault
};

class ReaderFault : public testing::TestWithParam<FaultRow> {};

TEST_P(ReaderFault, IsAReadErrorThatSaysWhereItLies) {
    LineReader in(GetParam().input, 8);
    std::string delivered;
    // Pieces are gathered until Next gives up, which shows how much is still handed over before
    // the error.
    for (LinePiece piece; in.Next(piece);) delivered += piece.bytes;
    EXPECT_EQ(in.Error(), EILSEQ);
    EXPECT_EQ(in.Fault(), GetParam().fault);
    EXPECT_EQ(in.FaultOffset(), GetParam().offset);
    EXPECT_EQ(delivered, GetParam().delivered);
}

// In the last row the mark takes 2 bytes and twelve characters take 24, so the lone surrogate lies
// at 26. The two finished lines are delivered, but "j", whose line the fault breaks off, is not;
// likewise "a" is withheld in the three rows before it.
INSTANTIATE_TEST_SUITE_P(Encodings, ReaderFault, testing::Values(
    FaultRow{"Utf16WithoutMark", "a\0b\0\n\0"sv, EncodingFault::efUtf16WithoutMark, 0, ""},
    FaultRow{"Utf32", "\xFF\xFE\0\0a\0\0\0"sv, EncodingFault::efUtf32, 0, ""},
    FaultRow{"OddLastByte", "\xFF\xFE" "a\0b"sv, EncodingFault::efBadUtf16, 4, ""},
    FaultRow{"HighSurrogateAtTheEnd", "\xFF\xFE" "a\0\x3D\xD8"sv, EncodingFault::efBadUtf16, 4, ""},
    FaultRow{"HighSurrogateBeforePrivateUse", "\xFF\xFE" "a\0\x3D\xD8\x00\xE0"sv, EncodingFault::efBadUtf16, 4, ""},
    FaultRow{"LoneSurrogateLaterOn", "\xFF\xFE" "a\0\n\0b\0c\0d\0e\0f\0g\0h\0i\0\n\0j\0\x00\xDC"sv,
             EncodingFault::efBadUtf16, 26, "a\nbcdefghi\n"}), RowName{});

TEST(Reader, AFileDescriptorThatCannotBeReadIsAnError) {
    // Relies on no descriptor of this number being open in the test process, so that reading fails
    // with EBADF.
    constexpr int kNeverOpened = 12345;
    LineReader in(kNeverOpened, 8);
    LinePiece piece;
    EXPECT_FALSE(in.Next(piece));
    EXPECT_EQ(in.Error(), EBADF);
}

}  // namespace
}  // namespace convert
