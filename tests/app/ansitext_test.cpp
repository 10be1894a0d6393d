// The boxes' text as the engine reads it, and back.
#include "app/ansitext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string EveryByte() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

TEST(AnsiText, EveryByteIsOneCharacterOfTheCodePageAndComesBack) {
    const QString text = QStringFromAnsi(EveryByte());
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x80], QChar(0x20AC));  // the euro sign
    EXPECT_EQ(text[0x9F], QChar(0x0178));  // the last of the code page's own
    EXPECT_EQ(text[0x81], QChar(0x0081));  // a hole keeps its code point
    EXPECT_EQ(text[0xE9], QChar(0x00E9));  // as in Latin-1 from 0xA0 on
    EXPECT_EQ(AnsiFromQString(text), EveryByte());
}

TEST(AnsiText, NoBytesAreNoText) { EXPECT_TRUE(QStringFromAnsi({}).isEmpty()); }

}  // namespace
