/*
 * Checks that MouseButtonDown answers true while the left, right or middle button is held, reading
 * the held buttons from a fake desktop filled from each table row.
 */
#include "balloon/mousebuttondown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "namedrow.h"
#include "support/balloonseams.h"
#include "support/fakedesktop.h"

namespace {

struct ButtonCase {
    std::string name;
    std::vector<TMouseButton> down;
    bool result;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class MouseButtonDownTest : public testing::TestWithParam<ButtonCase> {
protected:
    // The desktop passed to SetDesktop is a local of the test body and is already destroyed when
    // this runs, so nothing may ask for the mouse state between the two.
    void TearDown() override { ResetBalloonSeams(); }
};

TEST_P(MouseButtonDownTest, TrueWhenAnyOfTheThreeIsDown) {
    const ButtonCase& c = GetParam();
    TFakeDesktop desktop;
    desktop.held = c.down;
    SetDesktop(&desktop);
    EXPECT_EQ(MouseButtonDown(), c.result);
}

using B = TMouseButton;
INSTANTIATE_TEST_SUITE_P(
    Buttons, MouseButtonDownTest,
    testing::Values(ButtonCase{"None", {}, false},
                    ButtonCase{"Left", {B::Left}, true},
                    ButtonCase{"Right", {B::Right}, true},
                    ButtonCase{"Middle", {B::Middle}, true},
                    ButtonCase{"LeftAndMiddle", {B::Left, B::Middle}, true}),
    RowName{});

}  // namespace
