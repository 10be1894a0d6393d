#include "font.h"

#include "scaling.h"

#include <cmath>

namespace {

constexpr int kPointsPerInch = 72;
constexpr int kBoldWeight = 700;

int MulDivRounded(int value, int numerator, int denominator) {
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

TFontStyles StylesOf(const TLogFont& logFont) {
    return (logFont.Weight >= kBoldWeight ? fsBold : 0u) | (logFont.Italic ? fsItalic : 0u) |
           (logFont.Underline ? fsUnderline : 0u) | (logFont.StrikeOut ? fsStrikeOut : 0u);
}

}  // namespace

TFont::TFont() : name_(QStringLiteral("MS Sans Serif")), height_(-MulDivRounded(8, ScreenPixelsPerInch(), kPointsPerInch)) {}

void TFont::SetName(const QString& name) {
    DropHandle();
    name_ = name;
}

void TFont::SetHeight(int height) {
    DropHandle();
    height_ = height;
}

int TFont::Size() const {
    return height_ > 0 ? height_ : -MulDivRounded(height_, kPointsPerInch, ScreenPixelsPerInch());
}

void TFont::SetSize(int points) { SetHeight(-MulDivRounded(points, ScreenPixelsPerInch(), kPointsPerInch)); }

void TFont::SetStyle(TFontStyles style) {
    DropHandle();
    style_ = style;
}

void TFont::Assign(const TFont& source) {
    if (&source == this) return;
    DropHandle();
    name_ = source.name_;
    height_ = source.height_;
    color_ = source.color_;
    style_ = source.style_;
}

void TFont::SetHandle(HFONT handle) {
    if (!handle || handle == handle_.get()) return;
    const TLogFont& logFont = handle->LogFont();
    name_ = QString::fromLatin1(logFont.FaceName.data(), qstrnlen(logFont.FaceName.data(), logFont.FaceName.size()));
    height_ = -std::abs(logFont.Height);
    style_ = StylesOf(logFont);
    handle_.reset(handle);
}

QFont TFont::ToQFont() const {
    QFont font(name_);
    if (height_ < 0) font.setPixelSize(-height_);
    else if (height_ > 0) font.setPointSize(height_);
    font.setBold(style_ & fsBold);
    font.setItalic(style_ & fsItalic);
    font.setUnderline(style_ & fsUnderline);
    font.setStrikeOut(style_ & fsStrikeOut);
    return font;
}

void TFont::SetFromQFont(const QFont& font) {
    DropHandle();
    name_ = font.family();
    height_ = font.pixelSize() > 0 ? -font.pixelSize()
                                    : -MulDivRounded(font.pointSize(), ScreenPixelsPerInch(), kPointsPerInch);
    style_ = (font.bold() ? fsBold : 0u) | (font.italic() ? fsItalic : 0u) | (font.underline() ? fsUnderline : 0u) |
             (font.strikeOut() ? fsStrikeOut : 0u);
}
