// The files named on the command line: every argument that is no option,
// all after "--", never the text of --number nor the program's own name.
#include "app/fileoption.h"

#include <gtest/gtest.h>

namespace {

QStringList From(const QStringList& arguments) { return FileArguments(QStringList{QStringLiteral("ternavel")} + arguments); }

TEST(FileArguments, AreTheArgumentsThatAreNoOptions) {
    EXPECT_EQ(From({QStringLiteral("contacts.vcf"), QStringLiteral("/tmp/clients.csv")}),
              (QStringList{QStringLiteral("contacts.vcf"), QStringLiteral("/tmp/clients.csv")}));
    EXPECT_EQ(From({QStringLiteral("--number"), QStringLiteral("45 67 89 01"), QStringLiteral("a.vcf")}),
              QStringList{QStringLiteral("a.vcf")});
    EXPECT_EQ(From({QStringLiteral("--number=45 67 89 01"), QStringLiteral("a.vcf")}), QStringList{QStringLiteral("a.vcf")});
    EXPECT_EQ(From({QStringLiteral("--"), QStringLiteral("--number"), QStringLiteral("-a.txt")}),
              (QStringList{QStringLiteral("--number"), QStringLiteral("-a.txt")}));
}

TEST(FileArguments, AreNoneWithoutThem) {
    EXPECT_TRUE(From({}).isEmpty());
    EXPECT_TRUE(From({QStringLiteral("--number")}).isEmpty());
    EXPECT_TRUE(From({QStringLiteral("--version")}).isEmpty());
    EXPECT_TRUE(FileArguments({QStringLiteral("contacts.vcf")}).isEmpty());
}

}  // namespace
