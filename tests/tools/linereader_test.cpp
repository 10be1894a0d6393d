// Lines come whole when they fit the buffer, else in pieces that end on a
// character and never between '\r' and '\n'; their numbers and places count
// from the input's start.
#include "convert/linereader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "namedrow.h"

namespace convert {
namespace {

// Keeps its own copy of the bytes together with the reader's line and offset at that moment, so
// that the pieces can be compared once the reader has moved on.
struct Piece {
    std::string bytes;
    bool first;
    bool last;
    std::uint64_t line;
    std::uint64_t offset;
    bool operator==(const Piece&) const = default;
};

std::vector<Piece> Pieces(std::string_view input, std::size_t capacity) {
    LineReader in(input, capacity);
    std::vector<Piece> pieces;
    // Line and Offset are asked after Next and describe the piece it has just given, the offset
    // being that of its first byte.
    for (LinePiece piece; in.Next(piece);)
        pieces.push_back({std::string(piece.bytes), piece.first, piece.last, in.Line(), in.Offset()});
    // Next returns false both at the end and on a failure; only Error tells them apart.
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

// Each row has a buffer of 8 bytes. In CharacterNotSplit the two-byte character would end at byte
// 9, so the piece stops after 7 and the next starts at offset 7. Stray continuation bytes have no
// lead byte to stay with, so there the cut falls at 8.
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
    ReaderRow{"CarriageReturnKeptWithItsNewline", "abcdefg\r\n", 8,
              {{"abcdefg", true, false, 1, 0}, {"\r\n", false, true, 1, 7}}}), RowName{});

// Relies on the test process having no descriptor of that number, so that reading it fails with
// EBADF.
TEST(Reader, AFileDescriptorThatCannotBeReadIsAnError) {
    constexpr int kNeverOpened = 12345;
    LineReader in(kNeverOpened, 8);
    LinePiece piece;
    EXPECT_FALSE(in.Next(piece));
    EXPECT_EQ(in.Error(), EBADF);
}

}  // namespace
}  // namespace convert
