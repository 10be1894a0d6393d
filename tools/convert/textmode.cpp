/*
 * Copies text piece by piece, replacing those numbers found by FindOldNumber for which
 * DecideNumber answers vdRewrite. Within a piece, copied marks how far the input has been dealt
 * with: the gap before a number goes out first, then the number or its new form, and after the
 * last one the rest. A read error shows only in the outcome, once everything read before it has
 * been written.
 */
#include "textmode.h"

#include "decision.h"
#include "oldnumberfinder.h"

namespace convert {

Outcome ConvertText(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer) {
    const Conversion conversion{*settings.form, settings.origin};
    LinePiece piece;
    while (in.Next(piece)) {
        const std::string_view text = piece.bytes;
        std::size_t copied = 0;
        // The search resumes where the last number ended; the two flags tell the finder that the
        // line began before this piece or goes on after it.
        for (std::optional<Found> found; (found = FindOldNumber(text, copied, !piece.first, !piece.last));) {
            const std::string_view number = text.substr(found->begin, found->end - found->begin);
            const Decision decision = DecideNumber(number, conversion);
            out.Write(text.substr(copied, found->begin - copied));
            copied = found->end;
            if (decision.verdict == Decision::vdRewrite) {
                out.Write(decision.text.View());
                observer.Rewritten({in.Line(), in.Offset() + found->begin, number.size(), number,
                                    decision.text.View(), decision.text.View()});
                continue;
            }
            out.Write(number);
            // A shape that reads as no number at all, like 12 05 96 10, never was one.
            if (decision.verdict == Decision::vdLeave && decision.why == Reason::rsUnrecognised)
                observer.Unconverted(in.Line(), number, decision.why);
        }
        out.Write(text.substr(copied));
    }
    return in.Error() != 0 ? Outcome::ocUnreadable : Outcome::ocConverted;
}

}  // namespace convert
