#include "screenheads.h"

#include <xcb/xinerama.h>

#include <QGuiApplication>
#include <QScreen>
#include <optional>

#include "xcbreply.h"

namespace {

// The Xinerama heads in the server's pixels, none where it joins none.
std::vector<Rect> XineramaHeads(xcb_connection_t* connection) {
    const TXcbReply<xcb_xinerama_is_active_reply_t> active(
        xcb_xinerama_is_active_reply(connection, xcb_xinerama_is_active(connection), nullptr));
    if (!active || !active->state) return {};
    const TXcbReply<xcb_xinerama_query_screens_reply_t> reply(
        xcb_xinerama_query_screens_reply(connection, xcb_xinerama_query_screens(connection), nullptr));
    if (!reply) return {};
    std::vector<Rect> heads;
    const xcb_xinerama_screen_info_t* info = xcb_xinerama_query_screens_screen_info(reply.get());
    for (int i = 0; i < xcb_xinerama_query_screens_screen_info_length(reply.get()); ++i)
        heads.push_back(MakeRect(info[i].x_org, info[i].y_org, info[i].x_org + info[i].width,
                                 info[i].y_org + info[i].height));
    return heads;
}

// Qt's coordinates are the server's divided by the primary screen's ratio.
std::vector<Rect> InQtPixels(std::vector<Rect> heads, qreal ratio) {
    for (Rect& r : heads)
        r = MakeRect(qRound(r.left / ratio), qRound(r.top / ratio), qRound(r.right / ratio), qRound(r.bottom / ratio));
    return heads;
}

}  // namespace

std::vector<Rect> MoreOf(std::vector<Rect> heads, std::vector<Rect> screens) {
    return heads.size() > screens.size() ? heads : screens;
}

std::vector<Rect> ScreenHeads() {
    std::vector<Rect> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return screens;
    screens.push_back(RectFromQRect(primary->geometry()));
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary) screens.push_back(RectFromQRect(screen->geometry()));
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return screens;
    // Asked once for each arrangement of Qt's screens, which a change of
    // heads changes too: a hint asks at every showing, and the server's
    // answer would cost it two waits.
    static std::optional<std::vector<Rect>> askedFor;
    static std::vector<Rect> heads;
    if (askedFor != screens) {
        heads = InQtPixels(XineramaHeads(x11->connection()), primary->devicePixelRatio());
        askedFor = screens;
    }
    return MoreOf(heads, std::move(screens));
}
