/*
 * Translates between the converter's types and the C library's. A number passes through Decide,
 * which has the library fill the result inside the Decision, then Judge, which turns the kind into
 * a verdict; a value known only by its shape enters at Judge. The searches turn the library's zero
 * return into an empty optional.
 */
#include "engine.h"

namespace convert {
namespace {

ternavel_origin Origin(std::uint8_t origin) { return static_cast<ternavel_origin>(origin); }

// TERNAVEL_NO_NUMBER falls to the default too, which gives the reason a fresh Decision already
// holds.
Reason WhyLeft(ternavel_kind kind) {
    switch (kind) {
        case TERNAVEL_FOREIGN: return Reason::rsForeign;
        case TERNAVEL_UNRECOGNISED:
        case TERNAVEL_UNCERTAIN: return Reason::rsUnrecognised;
        case TERNAVEL_TOO_LONG: return Reason::rsTooLong;
        case TERNAVEL_NOT_A_NUMBER: return Reason::rsNotANumber;
        default: return Reason::rsNoNewForm;
    }
}

// Only an old French number renumbered is written anew: one already of
// today's plan dials as it stands, and no reading of anything else is
// certain, so both keep their bytes.
void Judge(ternavel_kind kind, Decision& decision) {
    ternavel_result& result = *decision.text.Result();
    // A current number keeps its text in the result, so a caller must go by the verdict, not by
    // whether the text is empty.
    if (kind == TERNAVEL_CONVERTED || kind == TERNAVEL_CURRENT) {
        decision.verdict = kind == TERNAVEL_CONVERTED ? Decision::vdRewrite : Decision::vdCurrent;
        return;
    }
    // Makes View() empty. After DecideByShape this is the first write to the result, whose length
    // would otherwise be indeterminate.
    result.length = 0;
    decision.verdict = kind == TERNAVEL_NO_NUMBER ? Decision::vdNoNumber : Decision::vdLeave;
    decision.why = WhyLeft(kind);
}

// The library writes its result in the decision's own place.
Decision Decide(decltype(&ternavel_convert) convert, std::string_view text, const Conversion& conversion) {
    Decision decision;
    ternavel_result* result = decision.text.Result();
    convert(text.data(), text.size(), Origin(conversion.origin), conversion.form, result);
    Judge(static_cast<ternavel_kind>(result->kind), decision);
    return decision;
}

}  // namespace

Decision DecideNumber(std::string_view typed, const Conversion& conversion) {
    return Decide(ternavel_convert_typed, typed, conversion);
}

Decision DecideStoredNumber(std::string_view value, const Conversion& conversion) {
    return Decide(ternavel_convert, value, conversion);
}

// Works without the value's bytes: a shape of kind TERNAVEL_TOO_LONG gives vdLeave, rsTooLong and
// an empty text.
Decision DecideByShape(const StoredShape& shape) {
    Decision decision;
    Judge(shape.Kind(), decision);
    return decision;
}

// Uses the display form whatever form a conversion asks for, and fills the caller's result in
// place so that it can be reused.
void ShowTyped(std::string_view utf8, std::uint8_t origin, ternavel_result& shown) {
    ternavel_convert_typed(utf8.data(), utf8.size(), Origin(origin), TERNAVEL_FORM_DISPLAY, &shown);
}

OldNumberFinder::OldNumberFinder(std::string_view text, bool openStart, bool openEnd) {
    ternavel_finder_init(&finder_, text.data(), text.size(),
                         (openStart ? TERNAVEL_OPEN_START : 0u) | (openEnd ? TERNAVEL_OPEN_END : 0u));
}

std::optional<Found> OldNumberFinder::Next(std::size_t from) {
    ternavel_span found;
    // The span starts uninitialised, so it is read only after a nonzero return.
    if (ternavel_find_next(&finder_, from, &found) == 0) return std::nullopt;
    return Found{found.begin, found.end};
}

std::optional<TelLink> FindTelLink(std::string_view text, std::size_t from) {
    ternavel_tel_link link;
    if (ternavel_find_tel_link(text.data(), text.size(), from, &link) == 0) return std::nullopt;
    return TelLink{link.uri, link.number_end, link.text, link.text_end};
}

bool EndsInLinkTag(std::string_view text) { return ternavel_ends_in_link_tag(text.data(), text.size()) != 0; }

std::size_t LinkTextEnd(std::string_view text, std::size_t from) {
    return ternavel_link_text_end(text.data(), text.size(), from);
}

}  // namespace convert
