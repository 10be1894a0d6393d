#include "mode.h"

#include <new>

#include "blockpool.h"
#include "csvmode.h"
#include "encodedoutput.h"
#include "linesmode.h"
#include "textmode.h"
#include "vcardmode.h"

namespace convert {
namespace {

Outcome ConvertMode(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer) {
    switch (settings.mode) {
        // Typed lines are answered one by one, not gathered for the workers.
        case InputMode::imLines: return ConvertLines(settings, in, out, observer, in.Interactive() ? 1 : BlockWorkers());
        case InputMode::imVcard: return ConvertVcard(settings, in, out, observer, in.Interactive() ? 1 : BlockWorkers());
        case InputMode::imCsv: return ConvertCsv(settings, in, out, observer, in.Interactive() ? 1 : BlockWorkers());
        case InputMode::imText: return ConvertText(settings, in, out, observer, in.Interactive() ? 1 : BlockWorkers());
    }
    return Outcome::ocConverted;
}

// The modes read and write UTF-8 with LF lines; out takes the input's own.
Outcome ConvertEncoded(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer) {
    EncodedOutput encoded(in.Encoding(), out);
    Output text(encoded, out.Name());
    try {
        const Outcome outcome = ConvertMode(settings, in, text, observer);
        text.Flush();
        encoded.Finish();
        return outcome;
    } catch (const std::bad_alloc&) {
        // What was converted is written, as it is without an encoding to restore.
        text.Flush();
        throw;
    }
}

}  // namespace

Outcome ConvertStream(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer) {
    Outcome outcome = Outcome::ocConverted;
    if (in.Open())
        outcome = in.Encoding().Plain() ? ConvertMode(settings, in, out, observer)
                                        : ConvertEncoded(settings, in, out, observer);
    if (in.Fault() != EncodingFault::efNone) return Outcome::ocBadEncoding;
    if (in.Error() != 0) return Outcome::ocUnreadable;
    return outcome;
}

}  // namespace convert
