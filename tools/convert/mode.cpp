#include "mode.h"

#include "csvmode.h"
#include "linesmode.h"
#include "textmode.h"
#include "vcardmode.h"

namespace convert {

Outcome ConvertStream(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer) {
    switch (settings.mode) {
        case InputMode::imLines: return ConvertLines(settings, in, out, observer, LineWorkers());
        case InputMode::imVcard: return ConvertVcard(settings, in, out, observer);
        case InputMode::imCsv: return ConvertCsv(settings, in, out, observer);
        case InputMode::imText: return ConvertText(settings, in, out, observer);
    }
    return Outcome::ocConverted;
}

}  // namespace convert
