/*
 * Finds out where a Wayland compositor would put a popup, by making two that never show a picture
 * and reading the places it grants. ProbePopup is the way in: ShellFor supplies the shared
 * TProbeShell, two TProbePopup objects send their requests, and DispatchUntil waits until both are
 * answered or the time is up. The probe's objects live on an event queue of their own, so waiting
 * here does not run the handlers of Qt's queues. Off Wayland, or without the needed objects or an
 * answer in time, the result is empty.
 */
#include "popupprobe.h"

#include <poll.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <QWindow>
#include <chrono>
#include <cstring>
#include <memory>

#include "qtprivate.h"
#include "xdg-shell-client-protocol.h"

namespace {

// A compositor answers a first commit at once; a hint cannot wait longer.
constexpr std::chrono::milliseconds kAnswerTime{250};
// Beyond every screen, yet within the 16 bits of the program's pixels.
constexpr int kFarOff = 30000;

// The compositor's objects a probe makes its popups with, bound once on a
// queue of their own, which only a probe dispatches, and let go with the
// application, before it closes its connection.
class TProbeShell {
public:
    explicit TProbeShell(wl_display* display);
    ~TProbeShell();
    TProbeShell(const TProbeShell&) = delete;
    TProbeShell& operator=(const TProbeShell&) = delete;

    wl_display* Display() const { return display_; }
    wl_event_queue* Queue() const { return queue_; }
    wl_compositor* Compositor() const { return compositor_; }
    xdg_wm_base* Shell() const { return shell_; }

private:
    static void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version);
    static void GlobalRemove(void*, wl_registry*, uint32_t) {}
    static void Ping(void*, xdg_wm_base* shell, uint32_t serial) { xdg_wm_base_pong(shell, serial); }
    // libwayland keeps a listener's address, not a copy, so these tables must live as long as the
    // proxies that use them.
    static constexpr wl_registry_listener kRegistryListener{&Global, &GlobalRemove};
    static constexpr xdg_wm_base_listener kShellListener{&Ping};

    wl_display* display_;
    wl_event_queue* queue_;
    // A wrapper proxy of the display: objects made through it join queue_ from the start, while
    // the display's own queue is left as it was.
    wl_display* wrapper_;
    wl_registry* registry_;
    wl_compositor* compositor_ = nullptr;
    xdg_wm_base* shell_ = nullptr;
};

// Dispatches the probe's queue until done() holds; false when the time is up
// or the connection fails first.
template <class Done>
bool DispatchUntil(const TProbeShell& shell, Done done) {
    wl_display* display = shell.Display();
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
    while (!done()) {
        // The reading thread of Qt's own queue may read for this one too.
        if (wl_display_prepare_read_queue(display, shell.Queue()) != 0) {
            // Preparing fails when the queue already holds events. They are dispatched and done()
            // is asked again before any wait, since what it waits for may be among them.
            if (wl_display_dispatch_queue_pending(display, shell.Queue()) < 0) return false;
            continue;
        }
        wl_display_flush(display);
        // One deadline covers all turns of the loop: when 100 ms have gone, poll waits at most 150
        // ms more.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd fd{wl_display_get_fd(display), POLLIN, 0};
        if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
            // A prepared read must be either carried out or cancelled; left open, it would hold up
            // other threads reading this connection.
            wl_display_cancel_read(display);
            return false;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_queue_pending(display, shell.Queue()) < 0)
            return false;
    }
    return true;
}

// The compositor answers a sync after it has handled the requests sent before it, so the events
// those caused are dispatched before done is set.
bool RoundTrip(const TProbeShell& shell, wl_display* wrapper) {
    bool done = false;
    static constexpr wl_callback_listener listener{
        [](void* data, wl_callback*, uint32_t) { *static_cast<bool*>(data) = true; }};
    wl_callback* callback = wl_display_sync(wrapper);
    wl_callback_add_listener(callback, &listener, &done);
    const bool answered = DispatchUntil(shell, [&] { return done; });
    // Destroyed even when no answer came: done is a local variable, and a late event must not
    // write to it.
    wl_callback_destroy(callback);
    return answered;
}

TProbeShell::TProbeShell(wl_display* display)
    : display_(display),
      queue_(wl_display_create_queue(display)),
      wrapper_(static_cast<wl_display*>(wl_proxy_create_wrapper(display))) {
    // Has to precede wl_display_get_registry, because a new proxy takes the queue of the one it is
    // made from.
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper_), queue_);
    registry_ = wl_display_get_registry(wrapper_);
    wl_registry_add_listener(registry_, &kRegistryListener, this);
    // The globals are announced before the sync is answered, so after a completed round trip
    // compositor_ and shell_ are set if the compositor offers them. Without an answer they may
    // stay null, which ShellFor checks.
    RoundTrip(*this, wrapper_);
}

// The reverse of the making: the objects attached to the queue go before the queue itself.
TProbeShell::~TProbeShell() {
    if (shell_) xdg_wm_base_destroy(shell_);
    if (compositor_) wl_compositor_destroy(compositor_);
    wl_registry_destroy(registry_);
    wl_proxy_wrapper_destroy(wrapper_);
    wl_event_queue_destroy(queue_);
}

void TProbeShell::Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* self = static_cast<TProbeShell*>(data);
    if (!self->compositor_ && !std::strcmp(interface, wl_compositor_interface.name)) {
        self->compositor_ = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 1));
    } else if (!self->shell_ && !std::strcmp(interface, xdg_wm_base_interface.name)) {
        self->shell_ = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
        xdg_wm_base_add_listener(self->shell_, &kShellListener, nullptr);
    }
}

TProbeShell* probeShell = nullptr;

// The shell is made on the first call, for that call's display, and kept even when a global is
// lacking, so that later calls return null without waiting again.
TProbeShell* ShellFor(wl_display* display) {
    if (!probeShell) {
        probeShell = new TProbeShell(display);
        qAddPostRoutine([] {
            delete probeShell;
            probeShell = nullptr;
        });
    }
    return probeShell->Compositor() && probeShell->Shell() ? probeShell : nullptr;
}

// One popup that is committed once, so that the compositor places it, and
// never given a picture.
class TProbePopup {
public:
    TProbePopup(const TProbeShell& shell, xdg_surface* parent, QRect anchor, QSize size, bool right, bool below,
                QPoint offset);
    ~TProbePopup();
    TProbePopup(const TProbePopup&) = delete;
    TProbePopup& operator=(const TProbePopup&) = delete;

    bool Answered() const { return answered_; }
    const QRect& Granted() const { return granted_; }

private:
    static void Configure(void* data, xdg_popup*, int32_t x, int32_t y, int32_t width, int32_t height);
    // A dismissal also counts as an answer, to end the wait early. If no Configure came before it,
    // granted_ is still empty and ProbePopup gives no result.
    static void Done(void* data, xdg_popup*) { static_cast<TProbePopup*>(data)->answered_ = true; }
    static void Repositioned(void*, xdg_popup*, uint32_t) {}
    static constexpr xdg_popup_listener kListener{&Configure, &Done, &Repositioned};

    wl_surface* surface_;
    xdg_surface* xdgSurface_;
    xdg_popup* popup_ = nullptr;
    bool answered_ = false;
    QRect granted_;
};

std::uint32_t Corner(bool right, bool below) {
    if (right) return below ? XDG_POSITIONER_ANCHOR_BOTTOM_RIGHT : XDG_POSITIONER_ANCHOR_TOP_RIGHT;
    return below ? XDG_POSITIONER_ANCHOR_BOTTOM_LEFT : XDG_POSITIONER_ANCHOR_TOP_LEFT;
}

std::uint32_t Gravity(bool right, bool below) {
    if (right) return below ? XDG_POSITIONER_GRAVITY_BOTTOM_RIGHT : XDG_POSITIONER_GRAVITY_TOP_RIGHT;
    return below ? XDG_POSITIONER_GRAVITY_BOTTOM_LEFT : XDG_POSITIONER_GRAVITY_TOP_LEFT;
}

// The rectangle of size beyond the pixel at anchor, as the positioner puts it.
QRect Beyond(QPoint anchor, QSize size, bool right, bool below) {
    // With the anchor at (10, 20) and a size of 100 by 50, right and below starts at (11, 21),
    // left and above at (-90, -30). This must agree with what Corner and Gravity ask for.
    return QRect(QPoint(right ? anchor.x() + 1 : anchor.x() - size.width(),
                        below ? anchor.y() + 1 : anchor.y() - size.height()),
                 size);
}

TProbePopup::TProbePopup(const TProbeShell& shell, xdg_surface* parent, QRect anchor, QSize size, bool right,
                         bool below, QPoint offset)
    : surface_(wl_compositor_create_surface(shell.Compositor())),
      xdgSurface_(xdg_wm_base_get_xdg_surface(shell.Shell(), surface_)) {
    xdg_positioner* positioner = xdg_wm_base_create_positioner(shell.Shell());
    xdg_positioner_set_size(positioner, size.width(), size.height());
    xdg_positioner_set_anchor_rect(positioner, anchor.x(), anchor.y(), anchor.width(), anchor.height());
    xdg_positioner_set_anchor(positioner, Corner(right, below));
    xdg_positioner_set_gravity(positioner, Gravity(right, below));
    xdg_positioner_set_offset(positioner, offset.x(), offset.y());
    // As Qt asks for its popups: flipped, then slid, on both axes.
    xdg_positioner_set_constraint_adjustment(
        positioner, XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_FLIP_X | XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_FLIP_Y |
                        XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_X | XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_Y);
    popup_ = xdg_surface_get_popup(xdgSurface_, parent, positioner);
    xdg_positioner_destroy(positioner);
    xdg_popup_add_listener(popup_, &kListener, this);
    wl_surface_commit(surface_);
}

// The protocol wants the popup gone before its xdg_surface, and that before the wl_surface.
TProbePopup::~TProbePopup() {
    xdg_popup_destroy(popup_);
    xdg_surface_destroy(xdgSurface_);
    wl_surface_destroy(surface_);
}

void TProbePopup::Configure(void* data, xdg_popup*, int32_t x, int32_t y, int32_t width, int32_t height) {
    auto* self = static_cast<TProbePopup*>(data);
    self->granted_ = QRect(x, y, width, height);
    self->answered_ = true;
}

}  // namespace

std::optional<TPopupProbe> ProbePopup(QWindow& parent, QPoint anchor, QSize size, bool right, bool below) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return std::nullopt;
    auto* display = static_cast<wl_display*>(WaylandDisplay());
    auto* parentSurface = static_cast<xdg_surface*>(WaylandXdgSurface(parent));
    TProbeShell* shell = display && parentSurface ? ShellFor(display) : nullptr;
    if (!shell) return std::nullopt;
    // The compositor reckons from the parent's window geometry, which begins
    // where the decoration does.
    const QPoint geometry(parent.frameMargins().left(), parent.frameMargins().top());
    // With margins of 0 at the left and 30 at the top, the anchor (10, 20) becomes (10, 50); a
    // grant at (11, 51) is translated back to (11, 21) for the caller.
    const QRect pixel(anchor + geometry, QSize(1, 1));
    const TProbePopup wanted(*shell, parentSurface, pixel, size, right, below, QPoint());
    // Asked for far outside the screens: a compositor that keeps popups on a screen has to move
    // it, one that does not grants the place as asked. Both popups are requested before the wait,
    // so they share one time limit.
    const TProbePopup far(*shell, parentSurface, pixel, size, true, true, QPoint(kFarOff, kFarOff));
    if (!DispatchUntil(*shell, [&] { return wanted.Answered() && far.Answered(); })) return std::nullopt;
    if (wanted.Granted().isEmpty() || far.Granted().isEmpty()) return std::nullopt;
    // For the pixel (10, 50) this is (30011, 30051): the 1 steps past the anchor pixel, as in
    // Beyond. It stays in the compositor's coordinates, since it is compared with the untranslated
    // grant.
    const QPoint farAsked = pixel.topLeft() + QPoint(1 + kFarOff, 1 + kFarOff);
    return TPopupProbe{Beyond(anchor, size, right, below), wanted.Granted().translated(-geometry),
                       far.Granted().topLeft() != farAsked};
}
