// A drag and drop source as a file manager is one, over the X drag and drop
// protocol (XDND 5): drags the files given onto the middle of a window and
// drops them there, handing their text/uri-list when the target asks, then
// waits for the target to say it has finished.
//   xdnddrop WINDOW_ID FILE...
// Exits 0 once the drop was accepted and finished, 1 when the target refused
// it or did not answer within ten seconds, 2 on a bad argument or without a
// display.
#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/xcbreply.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint32_t kVersion = 5;

struct TDrop {
    xcb_connection_t* c;
    xcb_window_t source;
    xcb_window_t target;
    xcb_atom_t selection = XcbAtom(c, "XdndSelection");
    xcb_atom_t uriList = XcbAtom(c, "text/uri-list");
    xcb_atom_t copy = XcbAtom(c, "XdndActionCopy");

    void Send(const char* type, std::uint32_t a, std::uint32_t b, std::uint32_t c2, std::uint32_t d) const {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = target;
        event.type = XcbAtom(c, type);
        event.data.data32[0] = source;
        event.data.data32[1] = a;
        event.data.data32[2] = b;
        event.data.data32[3] = c2;
        event.data.data32[4] = d;
        xcb_send_event(c, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(c);
    }

    // Drops once the target accepts, answers its request for the files, and
    // waits for it to finish: 0 once it took them, 1 otherwise.
    int Await(const std::string& uris) const {
        const xcb_atom_t status = XcbAtom(c, "XdndStatus");
        const xcb_atom_t finished = XcbAtom(c, "XdndFinished");
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        bool dropped = false;
        while (Clock::now() < deadline && !xcb_connection_has_error(c)) {
            while (xcb_generic_event_t* raw = xcb_poll_for_event(c)) {
                const TXcbReply<xcb_generic_event_t> event(raw);
                const auto type = event->response_type & 0x7f;
                if (type == XCB_SELECTION_REQUEST)
                    Answer(*reinterpret_cast<const xcb_selection_request_event_t*>(raw), uris);
                if (type != XCB_CLIENT_MESSAGE) continue;
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(raw);
                const bool yes = (message->data.data32[1] & 1) != 0;
                if (message->type == status && !dropped) {
                    if (!yes) return Fail("the target refuses the drop");
                    Send("XdndDrop", 0, XCB_CURRENT_TIME, 0, 0);
                    dropped = true;
                } else if (message->type == finished) {
                    return yes ? 0 : Fail("the target did not take the drop");
                }
            }
            poll(&fd, 1, 100);
        }
        return Fail("no answer from the target");
    }

    static int Fail(const char* why) {
        std::fprintf(stderr, "xdnddrop: %s\n", why);
        return 1;
    }

    // Hands the files over to whoever asks for the selection.
    void Answer(const xcb_selection_request_event_t& request, const std::string& uris) const {
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.time = request.time;
        notify.property = XCB_ATOM_NONE;
        if (request.target == uriList) {
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, uriList, 8,
                                static_cast<std::uint32_t>(uris.size()), uris.data());
            notify.property = request.property;
        }
        xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
        xcb_flush(c);
    }
};

// The middle of the window, in the root window's coordinates.
std::uint32_t Middle(xcb_connection_t* c, xcb_window_t window, xcb_window_t root) {
    const TXcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    const TXcbReply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr));
    if (!geometry || !at) return 0;
    const auto x = static_cast<std::uint32_t>(at->dst_x + geometry->width / 2);
    const auto y = static_cast<std::uint32_t>(at->dst_y + geometry->height / 2);
    return x << 16 | y;
}

std::string Uris(int count, char** files) {
    std::string uris;
    for (int i = 0; i < count; ++i) {
        char* full = realpath(files[i], nullptr);
        uris += "file://" + std::string(full ? full : files[i]) + "\r\n";
        std::free(full);
    }
    return uris;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: xdnddrop WINDOW_ID FILE...\n");
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "xdnddrop: no display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_window_t source = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, source, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const TDrop drop{c, source, static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0))};
    const std::string uris = Uris(argc - 2, argv + 2);
    xcb_set_selection_owner(c, source, drop.selection, XCB_CURRENT_TIME);
    drop.Send("XdndEnter", kVersion << 24, drop.uriList, XCB_ATOM_NONE, XCB_ATOM_NONE);
    drop.Send("XdndPosition", 0, Middle(c, drop.target, root), XCB_CURRENT_TIME, drop.copy);

    const int result = drop.Await(uris);
    xcb_disconnect(c);
    return result;
}
