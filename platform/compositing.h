#pragma once
// Whether the window system now composites: shows each window's per-pixel
// alpha over whatever lies beneath it, so that no program need read the
// screen to look shaped. Wayland always does. On X11 the signal is the
// selection _NET_WM_CM_S<n>, n the display's screen: a compositing manager
// owns it while it runs (XWayland's window manager does too). Qt follows its
// owner from the server's notices as they arrive, so that a call asks the
// server nothing; one may start or stop at any time. Elsewhere (a bare X
// server, the headless platform) nothing composites.
bool WindowSystemComposites();
