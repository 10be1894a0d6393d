/*
 * Runs one table of changes against TFont, each on a fresh font. ToQFont is called before and
 * after the change, so a face kept from the first call and not renewed would show up in the
 * second.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The face a font draws with follows every change after it was first asked for.
TEST(Font, TheFaceFollowsEachChange) {
    TFont bold;
    bold.SetName(QStringLiteral("DejaVu Serif"));
    bold.SetStyle(fsBold);
    QFont italic(QStringLiteral("DejaVu Sans"));
    italic.setPixelSize(21);
    italic.setItalic(true);
    struct Change {
        const char* name;
        std::function<void(TFont&)> change;
        std::function<bool(const QFont&)> shows;
    };
    // The lambdas refer to bold and italic without copying them, so both must outlive this table.
    const Change changes[] = {
        {"name", [](TFont& f) { f.SetName(QStringLiteral("DejaVu Serif")); },
         [](const QFont& q) { return q.family() == QStringLiteral("DejaVu Serif"); }},
        {"height", [](TFont& f) { f.SetHeight(-19); }, [](const QFont& q) { return q.pixelSize() == 19; }},
        {"style", [](TFont& f) { f.SetStyle(fsUnderline); }, [](const QFont& q) { return q.underline(); }},
        {"assign", [&](TFont& f) { f.Assign(bold); }, [](const QFont& q) { return q.bold(); }},
        {"from Qt", [&](TFont& f) { f.SetFromQFont(italic); },
         [](const QFont& q) { return q.italic() && q.pixelSize() == 21; }},
    };
    for (const Change& c : changes) {
        TFont font;
        font.SetName(QStringLiteral("DejaVu Sans"));
        font.SetHeight(-13);
        // This call has two uses: it makes the font produce its face once, and it proves that the
        // start values don't already show the change.
        ASSERT_FALSE(c.shows(font.ToQFont())) << c.name;
        c.change(font);
        EXPECT_TRUE(c.shows(font.ToQFont())) << c.name;
    }
}

}  // namespace
