/*
 * Asks an X11 window manager how wide a frame it will put around a window, and waits briefly for
 * the answer. FrameExtents drives the helpers: RootOf finds the root window, Atoms turns names
 * into atoms, and OffersFrameExtents checks that the request is supported. Only then is the native
 * window made and the request sent to the root; the answer arrives as a property on the window,
 * which is polled. A check that fails gives zero margins, and nothing is kept between calls.
 */
#include "frameextents.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>
#include <thread>
#include <xcb/xcb.h>

#include "xcbreply.h"

namespace {

// Fifty tries with a pause of 4 ms each limit the sleeping to 50 * 4 = 200 ms, during which the
// calling thread is blocked.
constexpr int kTries = 50;
constexpr std::chrono::milliseconds kPause(4);

TXcbReply<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                             xcb_atom_t property, xcb_atom_t type, uint32_t length) {
    return TXcbReply<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, length), nullptr));
}

// The 32-bit values of a property, or none.
std::span<const uint32_t> Values(const TXcbReply<xcb_get_property_reply_t>& reply) {
    // A property that does not exist comes back with format 0, and so gives an empty span.
    if (!reply || reply->format != 32) return {};
    // The span points into the reply's own memory, so the reply must outlive it.
    return {static_cast<const uint32_t*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()) / 4)};
}

// The atoms of the names, asked for together: one wait on the server for all.
template <std::size_t N>
std::array<xcb_atom_t, N> Atoms(xcb_connection_t* connection, const std::array<const char*, N>& names) {
    std::array<xcb_intern_atom_cookie_t, N> cookies;
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> atoms;
    for (std::size_t i = 0; i < N; ++i) {
        const TXcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}

// A window manager runs and takes requests for frame extents. Both root
// properties are asked for before either answer is awaited.
bool OffersFrameExtents(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t check, xcb_atom_t supported,
                        xcb_atom_t request) {
    const xcb_get_property_cookie_t checkCookie = xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1);
    const xcb_get_property_cookie_t supportedCookie =
        xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096);
    const TXcbReply<xcb_get_property_reply_t> manager(xcb_get_property_reply(connection, checkCookie, nullptr));
    const TXcbReply<xcb_get_property_reply_t> offered(xcb_get_property_reply(connection, supportedCookie, nullptr));
    if (Values(manager).empty()) return false;
    for (const uint32_t atom : Values(offered))
        if (atom == request) return true;
    return false;
}

// The root window of the X screen the display names, which holds the windows
// of the primary screen and its siblings; a window on another X screen gets
// none, and so no frame. Found without making the window's own native window.
xcb_window_t RootOf(xcb_connection_t* connection, const QWidget& window) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary || !primary->virtualSiblings().contains(window.screen())) return 0;
    char* host = nullptr;
    int display = 0;
    int number = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &number)) return 0;
    std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps to the screen numbered in the display name: ":0.1" gives number 1, so one step to the
    // second screen. If the list ends first, rem is 0 and no root is returned.
    for (; screens.rem && number > 0; --number) xcb_screen_next(&screens);
    return screens.rem ? screens.data->root : 0;
}

}  // namespace

QMargins FrameExtents(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return {};
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = RootOf(connection, window);
    if (!root) return {};
    const auto [check, supported, request, extents] = Atoms<4>(
        connection, {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"});
    if (!OffersFrameExtents(connection, root, check, supported, request)) return {};

    // winId makes the native window if there is none yet, so it comes after the checks that can
    // still give up.
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // A window manager selects these masks on the root, which is how a message about another
    // window reaches it.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    for (int i = 0; i < kTries; ++i) {
        const auto reply = Property(connection, id, extents, XCB_ATOM_CARDINAL, 4);
        const std::span<const uint32_t> sides = Values(reply);  // left, right, top, bottom
        // Until the property is set it reads as empty; anything but four values counts as no
        // answer yet.
        if (sides.size() == 4) {
            const qreal ratio = window.devicePixelRatioF();
            const auto logical = [ratio](uint32_t device) { return static_cast<int>(std::lround(device / ratio)); };
            // QMargins takes left, top, right, bottom, hence the order of the indices. At ratio 2
            // the values 2, 2, 60, 4 become left 1, top 30, right 1, bottom 2.
            return QMargins(logical(sides[0]), logical(sides[2]), logical(sides[1]), logical(sides[3]));
        }
        std::this_thread::sleep_for(kPause);
    }
    return {};
}
