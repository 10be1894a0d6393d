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

// Reads the desktop's status font; false when it gives none.
using TRegQueryValueExProc = bool (*)(TLogFont& statusFont);
// Shapes window to region (null: no shape); the caller keeps its region.
using TSetWindowRgnProc = void (*)(QWidget* window, const QRegion* region, bool redraw);

// Null when the running desktop lacks the capability. Set by InitSysHint;
// tests may replace them to force a capability absent or present.
extern TRegQueryValueExProc RegQueryValueExProc;
extern TSetWindowRgnProc SetWindowRgnProc;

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
