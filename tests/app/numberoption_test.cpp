// The text that --number hands to Ancien, in both spellings of the option.
#include "app/numberoption.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

std::optional<QString> From(const QStringList& arguments) {
    return NumberOption(QStringList{QStringLiteral("ternavel")} + arguments);
}

TEST(NumberOption, GivesTheTextAfterTheOptionInEitherSpelling) {
    EXPECT_EQ(From({QStringLiteral("--number=16 1 45 67 89 01")}), QStringLiteral("16 1 45 67 89 01"));
    EXPECT_EQ(From({QStringLiteral("--number"), QStringLiteral("45 67 89 01")}), QStringLiteral("45 67 89 01"));
    // The whole text after '=', whatever it holds, options and all.
    EXPECT_EQ(From({QStringLiteral("--number=--number=-platform x")}), QStringLiteral("--number=-platform x"));
    EXPECT_EQ(From({QStringLiteral("--number=")}), QString());
}

TEST(NumberOption, GivesNothingWithoutTheOptionOrItsText) {
    EXPECT_EQ(From({}), std::nullopt);
    EXPECT_EQ(From({QStringLiteral("--number")}), std::nullopt);
    EXPECT_EQ(From({QStringLiteral("--numbers=45 67 89 01")}), std::nullopt);
    // The program's own name is no option.
    EXPECT_EQ(NumberOption({QStringLiteral("--number=45 67 89 01")}), std::nullopt);
}

}  // namespace
