/*
 * Holds a font's attributes and builds a QFont from them when one is asked for. The QFont is kept
 * in face_, so whatever changes an attribute it depends on must reset it, mostly through Changed.
 * Colour is not part of it, which is why setting the colour alone drops nothing.
 */
#include "font.h"

#include "scaling.h"

#include <QStringList>
#include <cstdlib>
#include <utility>

namespace {

TFontStyles StylesOf(bool bold, bool italic, bool underline, bool strikeOut) {
    return (bold ? fsBold : 0u) | (italic ? fsItalic : 0u) | (underline ? fsUnderline : 0u) |
           (strikeOut ? fsStrikeOut : 0u);
}

}  // namespace

TFont::TFont() : name_(QStringLiteral("MS Sans Serif")), height_(-MulDiv(8, ScreenPixelsPerInch(), kPointsPerInch)) {}

void TFont::SetName(const QString& name) {
    Changed();
    name_ = name;
}

void TFont::SetHeight(int height) {
    Changed();
    height_ = height;
}

int TFont::Size() const {
    return height_ > 0 ? height_ : -MulDiv(height_, kPointsPerInch, ScreenPixelsPerInch());
}

// With 96 pixels and 72 points to the inch, 9 points become height -12, which Size turns back into
// 9.
void TFont::SetSize(int points) { SetHeight(-MulDiv(points, ScreenPixelsPerInch(), kPointsPerInch)); }

void TFont::SetStyle(TFontStyles style) {
    Changed();
    style_ = style;
}

void TFont::Assign(const TFont& source) {
    // Without this, assigning a font to itself would drop its kept handle.
    if (&source == this) return;
    Changed();
    name_ = source.name_;
    height_ = source.height_;
    color_ = source.color_;
    style_ = source.style_;
}

// The colour stays as it was, since a TLogFont carries none.
void TFont::SetHandle(HFONT handle) {
    if (!handle) return;
    const TLogFont& logFont = handle->LogFont();
    // The length stops at the zero or at the array's 32 characters, so a name that fills it is not
    // read beyond its end.
    name_ = QString::fromLatin1(logFont.FaceName.data(), qstrnlen(logFont.FaceName.data(), logFont.FaceName.size()));
    // Heights of 13 and -13 both become -13; 0 stays 0.
    height_ = -std::abs(logFont.Height);
    style_ = StylesOf(logFont.Weight >= FW_BOLD, logFont.Italic, logFont.Underline, logFont.StrikeOut);
    face_.reset();
    handle_ = std::move(handle);
}

QFont TFont::ToQFont() const {
    if (face_) return *face_;
    // Asking for the installed substitutes directly spares Qt a failed lookup
    // of the designed face and the fallback list it then builds.
    const QStringList substitutes = QFont::substitutes(name_);
    QFont font(name_);
    if (!substitutes.isEmpty()) font.setFamilies(substitutes);
    if (height_ < 0) font.setPixelSize(-height_);
    else if (height_ > 0) font.setPointSize(height_);
    font.setBold(style_ & fsBold);
    font.setItalic(style_ & fsItalic);
    font.setUnderline(style_ & fsUnderline);
    font.setStrikeOut(style_ & fsStrikeOut);
    face_ = font;
    return font;
}

void TFont::SetFromQFont(const QFont& font) {
    Changed();
    name_ = font.family();
    // Qt reports a pixel size of -1 for a font sized in points; its points are then converted.
    height_ = font.pixelSize() > 0 ? -font.pixelSize()
                                    : -MulDiv(font.pointSize(), ScreenPixelsPerInch(), kPointsPerInch);
    style_ = StylesOf(font.bold(), font.italic(), font.underline(), font.strikeOut());
}
