// A watchdog over a running window: sends it _NET_WM_PING at a steady pace,
// as a window manager does to learn whether a client still answers, and
// waits for each answer. Runs until SIGTERM or SIGINT, then prints how many
// pings were answered and how fast.
//   pingwatch WINDOW_ID [INTERVAL_MS] [TIMEOUT_MS]
// Exits 1 as soon as a ping goes unanswered for TIMEOUT_MS, 2 on a bad
// argument or when the display cannot be reached, 0 otherwise.
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/xcbreply.h"

namespace {

volatile std::sig_atomic_t stopping = 0;
void Stop(int) { stopping = 1; }

using Clock = std::chrono::steady_clock;

struct TWatch {
    xcb_connection_t* c;
    xcb_window_t window;
    xcb_atom_t protocols;
    xcb_atom_t ping;

    void Send(uint32_t serial) const {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = protocols;
        event.data.data32[0] = ping;
        event.data.data32[1] = serial;  // the time stamp, echoed back
        event.data.data32[2] = window;
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(c);
    }

    // True once the answer to serial arrives, false when time runs out or a
    // signal asks to stop.
    bool AwaitAnswer(uint32_t serial, Clock::time_point deadline) const {
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        while (!stopping) {
            while (xcb_generic_event_t* raw = xcb_poll_for_event(c)) {
                const TXcbReply<xcb_generic_event_t> event(raw);
                if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) continue;
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(raw);
                if (message->data.data32[0] == ping && message->data.data32[1] == serial) return true;
            }
            if (xcb_connection_has_error(c)) return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            poll(&fd, 1, static_cast<int>(left));
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pingwatch WINDOW_ID [INTERVAL_MS] [TIMEOUT_MS]\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const std::chrono::milliseconds interval(argc > 2 ? std::atoi(argv[2]) : 500);
    const std::chrono::milliseconds timeout(argc > 3 ? std::atoi(argv[3]) : 10000);
    struct sigaction action{};
    action.sa_handler = Stop;  // no SA_RESTART: a signal ends the wait in poll
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "pingwatch: no display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    // Answers come back to the root window, sent for its structure events.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const TWatch watch{c, window, XcbAtom(c, "WM_PROTOCOLS"), XcbAtom(c, "_NET_WM_PING")};

    std::vector<long> latencies;
    int status = 0;
    for (uint32_t serial = 1; !stopping; ++serial) {
        const Clock::time_point sent = Clock::now();
        watch.Send(serial);
        if (!watch.AwaitAnswer(serial, sent + timeout)) {
            if (stopping) break;
            std::printf("pingwatch: ping %u unanswered after %lld ms\n", serial,
                        static_cast<long long>(timeout.count()));
            status = 1;
            break;
        }
        latencies.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count());
        const Clock::time_point next = sent + interval;
        while (!stopping && Clock::now() < next) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
            poll(nullptr, 0, static_cast<int>(left));
        }
    }
    if (!latencies.empty()) {
        std::sort(latencies.begin(), latencies.end());
        std::printf("pingwatch: %zu pings answered; median %ld ms, slowest %ld ms\n", latencies.size(),
                    latencies[latencies.size() / 2], latencies.back());
    }
    xcb_disconnect(c);
    return status;
}
