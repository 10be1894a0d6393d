// UTF-16 becomes UTF-8 and back, byte for byte, however the text comes in
// pieces; a surrogate without its pair is found where it lies.
#include "stored/utf16.h"

#include <gtest/gtest.h>

#include <string>

#include "namedrow.h"

namespace convert {
namespace {

using namespace std::string_view_literals;

struct Utf16Row {
    const char* name;
    std::string_view utf8;
    std::string_view little;  // UTF-16LE, without a mark
};

// Decodes in pieces of `step` bytes into a room of `room` bytes at a time.
std::string Decoded(std::string_view utf16, bool big, std::size_t step, std::size_t room) {
    // One decoder serves the whole text, since a character may be spread over several calls.
    Utf16Decoder decoder(big);
    std::string utf8;
    std::string pending;
    for (std::size_t at = 0; at < utf16.size() || !pending.empty();) {
        // Bytes the decoder did not take stay at the front of pending and are offered again with
        // the next piece, as when a step of 1 gives half a unit.
        if (at < utf16.size()) pending += utf16.substr(at, step);
        at += step;
        for (;;) {
            char out[8];
            const Utf16Decoder::Decoded decoded = decoder.Decode(pending, out, room);
            EXPECT_FALSE(decoded.bad);
            pending.erase(0, decoded.taken);
            utf8.append(out, decoded.written);
            // The end is judged by what was written, not by what was taken: with a room of 1, a
            // character of three UTF-8 bytes needs several calls to come out.
            if (decoded.written == 0) break;
        }
        // The input has run out and the decoder wants more: without this break the outer loop
        // would go on for ever, as pending would stay filled.
        if (at >= utf16.size() && !pending.empty()) {
            ADD_FAILURE() << "bytes left undecoded";
            break;
        }
    }
    return utf8;
}

std::string Encoded(std::string_view utf8, bool big, std::size_t step) {
    Utf16Encoder encoder(big);
    std::string utf16;
    for (std::size_t at = 0; at < utf8.size(); at += step) {
        const std::string_view piece = utf8.substr(at, step);
        // Sized for the longest step the tests use, 16 bytes; a longer step would need a larger
        // room here.
        char out[Utf16Encoder::Room(16)];
        utf16.append(out, encoder.Encode(piece, out));
    }
    // Finish writes what the encoder still holds when the text ends inside a sequence, so it comes
    // once, after the last piece.
    char out[Utf16Encoder::Room(0)];
    return utf16.append(out, encoder.Finish(out));
}

std::string Swapped(std::string_view little) {
    std::string big(little);
    // Swaps the two bytes of each unit, which turns little-endian rows into big-endian ones; an
    // odd last byte would be left in place.
    for (std::size_t i = 0; i + 1 < big.size(); i += 2) std::swap(big[i], big[i + 1]);
    return big;
}

class Utf16 : public testing::TestWithParam<Utf16Row> {};

TEST_P(Utf16, DecodesAndEncodesInAnyPiecesAndEitherOrder) {
    const Utf16Row& row = GetParam();
    // Steps of 1 and 3 bytes cut units and surrogate pairs in two, and rooms of 1 and 2 are too
    // small for the longer characters.
    for (std::size_t step : {1, 3, 16})
        for (std::size_t room : {1, 2, 8}) {
            EXPECT_EQ(Decoded(row.little, false, step, room), row.utf8) << step << " " << room;
            EXPECT_EQ(Decoded(Swapped(row.little), true, step, room), row.utf8) << step << " " << room;
        }
    for (std::size_t step : {1, 2, 16}) {
        EXPECT_EQ(Encoded(row.utf8, false, step), row.little) << step;
        EXPECT_EQ(Encoded(row.utf8, true, step), Swapped(row.little)) << step;
    }
}

// U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten, 0x200,
// give DE00, stored as 3D D8 00 DE. Literals are split before a digit or a letter that the escape
// in front would swallow, as in "4\0" "5\0".
INSTANTIATE_TEST_SUITE_P(Texts, Utf16, testing::Values(
    Utf16Row{"Ascii", "TEL:45", "T\0E\0L\0:\0" "4\0" "5\0"sv},
    Utf16Row{"NulKept", "a\0b"sv, "a\0\0\0b\0"sv},
    Utf16Row{"TwoByteCharacter", "\u00e9t\u00e9", "\xE9\0t\0\xE9\0"sv},
    Utf16Row{"ThreeByteCharacter", "\u260e\u20ac", "\x0E\x26\xAC\x20"sv},
    Utf16Row{"LastOfTheBasicPlane", "\uffff", "\xFF\xFF"sv},
    Utf16Row{"SurrogatePair", "a\U0001F600b", "a\0\x3D\xD8\x00\xDE" "b\0"sv},
    Utf16Row{"LastCodePoint", "\U0010FFFF", "\xFF\xDB\xFF\xDF"sv}), RowName{});

struct BadRow {
    const char* name;
    std::string_view little;
    std::size_t taken;  // the good bytes before the bad unit
};

class BadUtf16 : public testing::TestWithParam<BadRow> {};

TEST_P(BadUtf16, StopsAtASurrogateWithoutItsPair) {
    Utf16Decoder decoder(false);
    char out[64];
    const Utf16Decoder::Decoded decoded = decoder.Decode(GetParam().little, out, sizeof out);
    EXPECT_TRUE(decoded.bad);
    // The bad unit itself is not taken, so this count is also its offset in the input.
    EXPECT_EQ(decoded.taken, GetParam().taken);
}

// In the last row the first high surrogate is the fault, at offset 0, although the second one and
// the low surrogate after it make a good pair.
INSTANTIATE_TEST_SUITE_P(Texts, BadUtf16, testing::Values(
    BadRow{"LoneLowSurrogate", "a\0\x00\xDC" "b\0"sv, 2},
    BadRow{"HighSurrogateBeforeALetter", "a\0\x3D\xD8" "b\0"sv, 2},
    BadRow{"TwoHighSurrogates", "\x3D\xD8\x3D\xD8\x00\xDE"sv, 0}), RowName{});

TEST(BadUtf16, AHighSurrogateAtTheEndWaitsForItsPair) {
    Utf16Decoder decoder(false);
    char out[8];
    const Utf16Decoder::Decoded decoded = decoder.Decode("a\0\x3D\xD8"sv, out, sizeof out);
    EXPECT_FALSE(decoded.bad);
    // Only the letter's two bytes are taken. The surrogate's two are the caller's to keep and to
    // give again in front of the next piece, as Decoded does with pending.
    EXPECT_EQ(decoded.taken, 2u);
    EXPECT_EQ(decoded.written, 1u);
}

TEST(Utf16Encoding, AMalformedByteBecomesTheReplacementCharacter) {
    // U+FFFD is FD FF in little-endian order. The byte FF gives one, and the letters around it are
    // kept.
    EXPECT_EQ(Encoded("a\xFF" "b", false, 16), "a\0\xFD\xFF" "b\0"sv);
    // A sequence that the text's end cuts.
    EXPECT_EQ(Encoded("a\xE2\x82", false, 1), "a\0\xFD\xFF\xFD\xFF"sv);
}

}  // namespace
}  // namespace convert
