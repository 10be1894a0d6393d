#pragma once
// SysHint: the optional system capabilities looked up once at start-up, the
// default hint font, and the system's own hint appearance (the font and
// colours of the hsSystem style).
#include <cstdint>

#include "platform/color.h"
#include "platform/fonthandle.h"

class QRegion;
class QWidget;
class TFont;

// Reads the desktop's status font, which is its hint font; false when the
// desktop has none.
using TRegQueryValueExProc = bool (*)(TLogFont& statusFont);
// Shapes window to region (null: no shape); the caller keeps its region.
using TSetWindowRgnProc = void (*)(QWidget* window, const QRegion* region, bool redraw);

// Whether the desktop now composites windows: shows a window's per-pixel
// alpha over what lies beneath, so that a balloon need not read the screen.
// WindowSystemComposites answers: always on Wayland; on X11 while the
// compositing manager's selection _NET_WM_CM_S<screen> has an owner.
using TDesktopCompositesProc = bool (*)();

// Null when the running desktop lacks the capability; tests may replace them
// to force a capability absent or present.
//
// The font reader is present wherever the platform theme can be asked for the
// desktop's hint font, that is whenever the application has a platform theme:
// every Qt platform gives one, the headless platform included. It reads the
// theme's tool-tip font (QPlatformTheme::TipLabelFont, on Windows the status
// font). A theme without one (plain X11, the headless platform) makes the
// reader answer false: a balloon of the system style then keeps its font and
// still takes the desktop's tool-tip colours.
//
// The shaper is present where the X server has the SHAPE extension.
//
// The compositing probe is always set, since compositing may start and stop
// while the program runs: it asks at every call.
extern TRegQueryValueExProc RegQueryValueExProc;
extern TSetWindowRgnProc SetWindowRgnProc;
extern TDesktopCompositesProc DesktopCompositesProc;

// Sets the capabilities from what the running desktop offers (neither
// optional one without an application, and a probe that then finds no
// compositing). InitSysHint calls it; tests call it to undo a substitution.
void LookUpCapabilities();

// "MS Sans Serif", 8 points; lives from InitSysHint to the module's exit.
extern TFont* DefaultHintFont;

// Module start-up, after the application object and before the balloon unit:
// looks up the capabilities, makes DefaultHintFont, registers the exit procedure.
void InitSysHint();

// The stored font height for pixelsPerInch: (-height * ppi) / 72, truncated
// toward zero, without overflow, limited to the 16-bit range.
std::int16_t ConvertStatusFontHeight(std::int16_t height, std::int16_t pixelsPerInch);

// The status font converted for pixelsPerInch and the tooltip colours. font is
// written only when a font was read; both colours are always written.
void GetSystemHintStyle(HFONT& font, std::int16_t pixelsPerInch, TColor& background, TColor& textColor);
