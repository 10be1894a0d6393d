/*
 * Finds out what the running desktop can do and keeps the answers as function pointers, then uses
 * the font reader to build the system hint style. InitSysHint must run first: until then the
 * pointers and DefaultHintFont are null. Afterwards a null pointer means the capability is absent,
 * so the optional ones are tested before a call. Font heights travel as negated points and become
 * pixels only in GetSystemHintStyle.
 */
#include "syshint.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QColor>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/compositing.h"
#include "platform/exitprocs.h"
#include "platform/font.h"
#include "platform/scaling.h"
#include "platform/qtprivate.h"

TRegQueryValueExProc RegQueryValueExProc = nullptr;
TSetWindowRgnProc SetWindowRgnProc = nullptr;
TDesktopCompositesProc DesktopCompositesProc = nullptr;
TFont* DefaultHintFont = nullptr;

namespace {

constexpr std::int16_t kDefaultHintFontSize = 8;
constexpr char kShapeExtension[] = "SHAPE";

// The status font is kept as the system kept it: a height in points, negated.
bool ReadStatusFont(TLogFont& statusFont) {
    const std::optional<QFont> font = ThemeTipFont();
    if (!font) return false;
    statusFont = TLogFont{};
    // A font set in pixels has no point size: take the points it shows at.
    const int points = font->pointSize() > 0 ? font->pointSize()
                                             : font->pixelSize() * kPointsPerInch / ScreenPixelsPerInch();
    // A point size fits the record's 16 bits.
    statusFont.Height = static_cast<std::int16_t>(-std::max(1, points));
    statusFont.Weight = font->bold() ? FW_BOLD : FW_NORMAL;
    statusFont.Italic = font->italic();
    statusFont.Underline = font->underline();
    statusFont.StrikeOut = font->strikeOut();
    // One byte is held back so that the name still ends in a zero from the cleared record; a
    // longer name is cut.
    const QByteArray face = font->family().toLatin1().left(statusFont.FaceName.size() - 1);
    std::memcpy(statusFont.FaceName.data(), face.constData(), face.size());
    return true;
}

void SetWindowShape(QWidget* window, const QRegion* region, bool redraw) {
    if (region) window->setMask(*region);
    else window->clearMask();
    // update() only queues a repaint, so the window is redrawn once control is back in the event
    // loop.
    if (redraw) window->update();
}

bool XServerShapesWindows() {
    if (!qGuiApp) return false;
    // Null on a platform other than X11, such as Wayland or offscreen, where no shaper is then
    // offered.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* connection = x11->connection();
    // sizeof counts the closing zero, which is not part of the name sent to the server.
    const xcb_query_extension_cookie_t cookie =
        xcb_query_extension(connection, sizeof kShapeExtension - 1, kShapeExtension);
    // Waits for the server's answer. The reply is null on failure and otherwise belongs to this
    // function, so it is read before being freed; freeing null does nothing.
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
    const bool present = reply && reply->present;
    std::free(reply);
    return present;
}

void DoneSysHint() {
    delete DefaultHintFont;
    DefaultHintFont = nullptr;
}

}  // namespace

void LookUpCapabilities() {
    // Every application has a platform theme to ask.
    RegQueryValueExProc = qGuiApp ? &ReadStatusFont : nullptr;
    SetWindowRgnProc = XServerShapesWindows() ? &SetWindowShape : nullptr;
    DesktopCompositesProc = &WindowSystemComposites;
}

void InitSysHint() {
    LookUpCapabilities();
    DefaultHintFont = new TFont;
    DefaultHintFont->SetName(QStringLiteral("MS Sans Serif"));
    DefaultHintFont->SetSize(kDefaultHintFontSize);
    AddExitProc(&DoneSysHint);
}

std::int16_t ConvertStatusFontHeight(std::int16_t height, std::int16_t pixelsPerInch) {
    // Widened to 32 bits before negating, since -(-32768) does not fit in 16; the product then
    // fits too. A height of -10 at 96 pixels per inch gives 960 / 72, truncated to 13.
    const std::int32_t converted = (-std::int32_t{height} * pixelsPerInch) / kPointsPerInch;
    // Without the limit, -32768 at 96 would give 43690 and change sign in the cast; it becomes
    // 32767.
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(converted, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

void GetSystemHintStyle(HFONT& font, std::int16_t pixelsPerInch, TColor& background, TColor& textColor) {
    TLogFont statusFont;
    // When the reader is absent or answers false, statusFont is not used and the caller's font
    // stays as it was.
    if (RegQueryValueExProc && RegQueryValueExProc(statusFont)) {
        statusFont.Height = ConvertStatusFontHeight(statusFont.Height, pixelsPerInch);
        font = CreateFontIndirect(statusFont);
    }
    textColor = ColorFromQColor(ColorToQColor(clInfoText));
    background = ColorFromQColor(ColorToQColor(clInfoBk));
}
