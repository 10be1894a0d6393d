#include "frameextents.h"

#include <QGuiApplication>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <span>
#include <thread>
#include <xcb/xcb.h>

#include "xcbreply.h"

namespace {

constexpr int kTries = 50;
constexpr std::chrono::milliseconds kPause(4);

TXcbReply<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                             xcb_atom_t property, xcb_atom_t type, uint32_t length) {
    return TXcbReply<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, length), nullptr));
}

// The 32-bit values of a property, or none.
std::span<const uint32_t> Values(const TXcbReply<xcb_get_property_reply_t>& reply) {
    if (!reply || reply->format != 32) return {};
    return {static_cast<const uint32_t*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()) / 4)};
}

// A window manager runs and takes requests for frame extents.
bool OffersFrameExtents(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
    if (Values(Property(connection, root, XcbAtom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1)).empty())
        return false;
    const auto supported = Property(connection, root, XcbAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    for (const uint32_t atom : Values(supported))
        if (atom == request) return true;
    return false;
}

}  // namespace

QMargins FrameExtents(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return {};
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const TXcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
    const xcb_atom_t request = XcbAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!tree || !OffersFrameExtents(connection, tree->root, request)) return {};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    const xcb_atom_t extents = XcbAtom(connection, "_NET_FRAME_EXTENTS");
    for (int i = 0; i < kTries; ++i) {
        const auto reply = Property(connection, id, extents, XCB_ATOM_CARDINAL, 4);
        const std::span<const uint32_t> sides = Values(reply);  // left, right, top, bottom
        if (sides.size() == 4) {
            const qreal ratio = window.devicePixelRatioF();
            const auto logical = [ratio](uint32_t device) { return static_cast<int>(std::lround(device / ratio)); };
            return QMargins(logical(sides[0]), logical(sides[2]), logical(sides[1]), logical(sides[3]));
        }
        std::this_thread::sleep_for(kPause);
    }
    return {};
}
