/*
 * Keeps events as fixed-size records, with their texts end to end in one string, and replays them
 * to another observer. Records hold lengths, not positions, so Tell must take the texts in the
 * very order in which they were kept.
 */
#include "recordedevents.h"

namespace convert {

std::size_t RecordedEvents::Keep(std::string_view text) {
    texts_ += text;
    return text.size();
}

void RecordedEvents::Rewritten(const Rewrite& rewrite) {
    // A braced list is evaluated left to right, so the texts are appended as before, after,
    // written.
    events_.push_back({evRewritten, Reason::rsNoNewForm, rewrite.line, rewrite.column, rewrite.offset, rewrite.length,
                       {Keep(rewrite.before), Keep(rewrite.after), Keep(rewrite.written)}});
}

void RecordedEvents::Unconverted(std::uint64_t line, std::string_view text, Reason why) {
    events_.push_back({evUnconverted, why, line, 0, 0, 0, {Keep(text), 0, 0}});
}

void RecordedEvents::Cut(std::uint64_t line, std::uint64_t characters) {
    // A cut keeps no text, and its character count travels in offset.
    events_.push_back({evCut, Reason::rsTooLong, line, 0, characters, 0, {0, 0, 0}});
}

void RecordedEvents::Clear() {
    events_.clear();
    texts_.clear();
    converted_ = 0;
}

void RecordedEvents::Tell(Observer& observer) const {
    // The count is a sum without a place among the events, so it is told once, ahead of them.
    observer.Converted(converted_);
    std::string_view texts = texts_;
    const auto next = [&texts](std::size_t length) {
        const std::string_view text = texts.substr(0, length);
        texts.remove_prefix(length);
        return text;
    };
    for (const Event& event : events_) {
        // For a cut the length is 0: the view is empty and the remaining texts do not move.
        const std::string_view first = next(event.texts[0]);
        switch (event.kind) {
            case evRewritten: {
                const std::string_view after = next(event.texts[1]);
                observer.Rewritten(
                    {event.line, event.column, event.offset, event.length, first, after, next(event.texts[2])});
                break;
            }
            case evUnconverted: observer.Unconverted(event.line, first, event.why); break;
            case evCut: observer.Cut(event.line, event.offset); break;
        }
    }
}

}  // namespace convert
