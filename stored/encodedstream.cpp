/*
 * Runs a writer between a reader and an output, restoring the input's encoding on the way, and
 * lets the reader's state override the writer's outcome.
 */
#include "encodedstream.h"

#include <new>

#include "encodedoutput.h"

namespace convert {
namespace {

Outcome WriteEncoded(LineReader& in, Output& out, const std::function<Outcome(Output& text)>& write) {
    EncodedOutput encoded(in.Encoding(), out);
    Output text(encoded, out.Name());
    try {
        const Outcome outcome = write(text);
        // The flush hands the last buffered text to the encoder, so it must come before Finish.
        text.Flush();
        encoded.Finish();
        return outcome;
    } catch (const std::bad_alloc&) {
        // What was written is kept, as it is without an encoding to restore.
        text.Flush();
        throw;
    }
}

}  // namespace

Outcome WriteAsInput(LineReader& in, Output& out, const std::function<Outcome(Output& text)>& write) {
    Outcome outcome = Outcome::ocConverted;
    if (in.Open()) outcome = in.Encoding().Plain() ? write(out) : WriteEncoded(in, out, write);
    // Asked after the writing, as write may still read; an encoding fault goes before a read
    // error.
    if (in.Fault() != EncodingFault::efNone) return Outcome::ocBadEncoding;
    if (in.Error() != 0) return Outcome::ocUnreadable;
    if (in.Cancelled()) return Outcome::ocCancelled;
    return outcome;
}

}  // namespace convert
