/*
 * Tells whether the window system blends translucent windows. Wayland counts as doing so; under
 * X11 it depends on a compositing manager owning its screen's selection, and without a GUI
 * application or on other platforms the answer is no.
 */
#include "compositing.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <cstdlib>

namespace {

// The selection is named after the default screen: display ":0.1" gives _NET_WM_CM_S1. A display
// that cannot be parsed counts as screen 0.
xcb_atom_t CompositingSelection(xcb_connection_t* connection) {
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screen)) screen = 0;
    std::free(host);
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

bool CompositingManagerRuns(xcb_connection_t* connection) {
    // The atom is fetched once, since it stays the same while the server runs; the owner is asked
    // for at every call, because a manager can start or stop meanwhile.
    static const xcb_atom_t selection = CompositingSelection(connection);
    if (selection == XCB_ATOM_NONE) return false;
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

}  // namespace

bool WindowSystemComposites() {
    if (!qGuiApp) return false;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return true;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->connection() && CompositingManagerRuns(x11->connection());
}
