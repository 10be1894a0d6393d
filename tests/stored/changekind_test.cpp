// The kind of a new number, from its prefix, in whichever form it is written.
#include <gtest/gtest.h>

#include "stored/changekind.h"
#include "namedrow.h"

namespace {

using convert::ChangeKind;

// A new number as someone might write it, and the kind it must be given.
struct KindRow {
    const char* name;
    const char* written;
    ChangeKind kind;
};

// One test for each row, so a failure points to the prefix or the written form that broke.
class NewNumberKind : public testing::TestWithParam<KindRow> {};

TEST_P(NewNumberKind, FollowsItsPrefix) {
    EXPECT_EQ(convert::KindOfNewNumber(GetParam().written), GetParam().kind);
}

// Overseas blocks share their first two digits with other kinds, so those two alone cannot decide:
// 02 99 is Province but 02 62 is overseas, and likewise 06 12 against 06 90 and 09 50 against 09
// 76. The later rows write numbers with a country code, as a tel: URI or without separators, and
// the kind must not depend on that.
INSTANTIATE_TEST_SUITE_P(Prefixes, NewNumberKind, testing::Values(
    KindRow{"IleDeFrance", "01 45 67 89 01", ChangeKind::ckIleDeFrance},
    KindRow{"ProvinceLow", "02 99 12 34 56", ChangeKind::ckProvince},
    KindRow{"ProvinceHigh", "05 45 67 89 01", ChangeKind::ckProvince},
    KindRow{"Mobile06", "06 12 34 56 78", ChangeKind::ckMobile},
    KindRow{"Mobile07", "07 12 34 56 78", ChangeKind::ckMobile},
    KindRow{"Service", "08 36 65 65 65", ChangeKind::ckService},
    KindRow{"NonGeographic", "09 50 12 34 56", ChangeKind::ckNonGeographic},
    KindRow{"OverseasBeforeProvince", "02 62 12 34 56", ChangeKind::ckOverseas},
    KindRow{"OverseasMobileBeforeMobile", "06 90 12 34 56", ChangeKind::ckOverseas},
    KindRow{"OverseasBlockOf09", "09 76 01 23 45", ChangeKind::ckOverseas},
    KindRow{"OverseasUnderItsCode", "+590 590 12 34 56", ChangeKind::ckOverseas},
    KindRow{"InternationalForm", "+33 1 45 67 89 01", ChangeKind::ckIleDeFrance},
    KindRow{"TelUri", "tel:+33-5-45-67-89-01", ChangeKind::ckProvince},
    KindRow{"E164", "+33645678901", ChangeKind::ckMobile},
    KindRow{"Abroad", "00 49 301234567", ChangeKind::ckInternational},
    KindRow{"NoNumber", "Mairie", ChangeKind::ckUnknown}),
    RowName());

}  // namespace
