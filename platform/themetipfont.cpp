#include "themetipfont.h"

// The program's one private Qt call. Public API cannot tell a theme without a
// tip font from one whose tip font is the application's: QToolTip::font()
// answers the application's font for both. It ties the package to the exact
// Qt it was built with, which dpkg-shlibdeps records.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

std::optional<QFont> ThemeTipFont() {
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    const QFont* font = theme ? theme->font(QPlatformTheme::TipLabelFont) : nullptr;
    if (!font) return std::nullopt;
    return *font;
}
