// The boxes' text as the library reads it: UTF-8, the first 23 characters.
#include "app/numbertext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TypedNumber, KeepsTheFirstCharactersWhateverTheirWidth) {
    // é, the euro sign and a character past the first plane: 2, 3 and 4 bytes.
    const QString wide = QStringLiteral("é€") + QString::fromUcs4(U"\U0001F4DE") + QString(25, QChar('7'));
    EXPECT_EQ(TTypedNumber(wide).Utf8(), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x93\x9E" + std::string(20, '7'));
}

TEST(TypedNumber, ALoneSurrogateIsOneUnreadableCharacter) {
    const QString lone = QString(QChar(0xD83D)) + QStringLiteral("45");
    EXPECT_EQ(TTypedNumber(lone).Utf8(), "\xEF\xBF\xBD" "45");
}

TEST(ConvertedText, ReadsAsTheWindowReads) {
    // A digit past the 23rd character is not read: the box holds no more.
    const QString typed = QStringLiteral("tél. 45 67 89 01 ......9");
    EXPECT_EQ(ConvertedText(typed, TERNAVEL_PROVINCE, TERNAVEL_FORM_DISPLAY), QStringLiteral("05 45 67 89 01"));
    EXPECT_EQ(ConvertedText(QStringLiteral("99"), TERNAVEL_PROVINCE, TERNAVEL_FORM_DISPLAY),
              QStringLiteral("Le numéro n'est pas reconnu !"));
    EXPECT_EQ(ConvertedText(QStringLiteral("45 67 89 01"), TERNAVEL_ILE_DE_FRANCE, TERNAVEL_FORM_INTERNATIONAL),
              QStringLiteral("+33 1 45 67 89 01"));
    EXPECT_TRUE(ConvertedText(QString(), TERNAVEL_PROVINCE, TERNAVEL_FORM_DISPLAY).isEmpty());
}

}  // namespace
