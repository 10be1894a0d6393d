/*
 * Copies a rectangle of the X root window into a 32-bit bitmap with one GetImage request. The
 * connection's setup data tells first whether the root's pixels can be taken over word for word;
 * then the rectangle is turned into server pixels, clipped to the root, requested and copied row
 * by row. The bitmap is first written once the reply has passed its checks, so every failure comes
 * before any change to it.
 */
#include "x11screenpixels.h"

#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformscreen.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <algorithm>
#include <cstring>

#include "rasterops.h"
#include "xcbreply.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000u;
constexpr std::uint32_t kGreen = 0x00FF00u;
constexpr std::uint32_t kBlue = 0x0000FFu;
constexpr std::uint32_t kOpaque = 0xFF000000u;

const xcb_screen_t* RootScreen(xcb_connection_t* connection, xcb_window_t root) {
    // The setup data is already held by the connection, which owns what is returned: no request is
    // sent and nothing is to be freed.
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it))
        if (it.data->root == root) return it.data;
    return nullptr;
}

// Whether the root's pixels are xRGB words as the bitmap's are, bar alpha.
bool HoldsXrgbWords(xcb_connection_t* connection, const xcb_screen_t& screen) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const bool ourOrder = (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) ==
                          (QSysInfo::ByteOrder == QSysInfo::LittleEndian);
    bool words = false;
    // Depth alone does not give the storage size: pixels of depth 24 may take 24 or 32 bits, and
    // only 32 can be copied as words.
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == screen.root_depth) words = it.data->bits_per_pixel == 32;
    bool xrgb = false;
    for (auto depth = xcb_screen_allowed_depths_iterator(&screen); depth.rem; xcb_depth_next(&depth))
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual))
            if (visual.data->visual_id == screen.root_visual)
                xrgb = visual.data->red_mask == kRed && visual.data->green_mask == kGreen &&
                       visual.data->blue_mask == kBlue;
    return ourOrder && words && xrgb;
}

// r in the server's pixels: Qt's coordinates are scaled about each screen's origin.
QRect NativeRect(const QRect& r, const QScreen& screen, QSize pixels) {
    const QPoint origin = screen.geometry().topLeft();
    const QPoint nativeOrigin = screen.handle()->geometry().topLeft();
    // With Qt origin (1920, 0), native origin (3840, 0) and ratio 2, the point (2020, 50) becomes
    // (200, 100) from the origin, so (4040, 100).
    const QPointF moved = QPointF(r.topLeft() - origin) * screen.devicePixelRatio();
    return QRect(nativeOrigin + moved.toPoint(), pixels);
}

}  // namespace

bool ReadX11ScreenPixels(const QRect& r, TBitmap& into) {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    QScreen* screen = connection ? QGuiApplication::screenAt(r.center()) : nullptr;
    if (!screen && connection) screen = QGuiApplication::primaryScreen();
    if (!screen || into.Format().alpha) return false;
    const auto root = static_cast<xcb_window_t>(reinterpret_cast<quintptr>(
        QGuiApplication::platformNativeInterface()->nativeResourceForScreen(QByteArrayLiteral("rootwindow"), screen)));
    const xcb_screen_t* rootScreen = RootScreen(connection, root);
    if (!rootScreen || !HoldsXrgbWords(connection, *rootScreen)) return false;
    const QRect wanted = NativeRect(r, *screen, QSize(into.Width(), into.Height()));
    // The server refuses an image request that reaches outside the root, so only the part within
    // it is asked for.
    const QRect read = wanted & QRect(0, 0, rootScreen->width_in_pixels, rootScreen->height_in_pixels);
    if (read.isEmpty()) return false;
    const TXcbReply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(read.x()),
                      static_cast<int16_t>(read.y()), static_cast<uint16_t>(read.width()),
                      static_cast<uint16_t>(read.height()), ~0u),
        nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < read.width() * read.height() * 4) return false;
    // If wanted starts at x = -10 and is 100 wide, 90 columns are read and land from column 10 on;
    // the first 10 keep this black.
    if (read != wanted) FillRect(into, MakeRect(0, 0, into.Width(), into.Height()), clBlack);
    const auto* words = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    const QPoint at = read.topLeft() - wanted.topLeft();
    for (int y = 0; y < read.height(); ++y) {
        std::uint32_t* row = into.Scanline(at.y() + y) + at.x();
        const std::uint32_t* from = words + static_cast<std::ptrdiff_t>(y) * read.width();
        // The server's top byte carries no colour and may hold anything, so alpha is set to full
        // here.
        for (int x = 0; x < read.width(); ++x) row[x] = kOpaque | from[x];
    }
    return true;
}
