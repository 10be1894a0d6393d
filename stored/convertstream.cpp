/*
 * Runs the converter that the settings' mode selects, inside WriteAsInput, which supplies the
 * output that converter writes to. Interactive input gets one worker, other input as many as
 * BlockWorkers gives.
 */
#include "convertstream.h"

#include "blockpool.h"
#include "csvmode.h"
#include "encodedstream.h"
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

}  // namespace

Outcome ConvertStream(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer) {
    in.Watch(observer);
    // The mode reads in directly but must write to text, not out: writing to out would bypass
    // WriteAsInput and its handling of the input's encoding and line ends.
    return WriteAsInput(in, out, [&](Output& text) { return ConvertMode(settings, in, text, observer); });
}

}  // namespace convert
