// Old numbers and tel: links in running text.
#include <memory>
#include <new>
#include <type_traits>

#include "renumber/oldnumberfinder.h"
#include "renumber/tellink.h"
#include "ternavel.h"

namespace {

using renumber::OldNumberFinder;

// The finder lives in the caller's storage, which it must fit; nothing of it
// needs releasing.
static_assert(sizeof(OldNumberFinder) <= sizeof(ternavel_finder::state));
static_assert(alignof(OldNumberFinder) <= alignof(ternavel_finder));
static_assert(std::is_trivially_destructible_v<OldNumberFinder>);
// Offsets from a TelLink are copied into the C struct unchanged, so both sides must use one value
// for a place past the line.
static_assert(renumber::TelLink::kBeyond == TERNAVEL_BEYOND);

// Valid only after ternavel_finder_init has succeeded on this finder. The storage is declared as
// integers, so launder is needed to reach the object constructed in it.
OldNumberFinder* Held(ternavel_finder* finder) {
    return std::launder(reinterpret_cast<OldNumberFinder*>(finder->state));
}

// A null pointer gives an empty view whatever the length, so the functions below that take a text
// without checking it read null as no text.
std::string_view Text(const char* text, std::size_t length) {
    return text == nullptr ? std::string_view() : std::string_view(text, length);
}

}  // namespace

ternavel_status ternavel_finder_init(ternavel_finder* finder, const char* text, std::size_t length,
                                     unsigned edges) noexcept {
    // Null is accepted with length 0, as an empty text.
    if (finder == nullptr || (text == nullptr && length != 0)) return TERNAVEL_BAD_ARGUMENT;
    // Each edge is its own bit, so 3 opens both. Starting a finder again builds a new one over the
    // old, which has no destructor to run.
    std::construct_at(reinterpret_cast<OldNumberFinder*>(finder->state), Text(text, length),
                      (edges & TERNAVEL_OPEN_START) != 0, (edges & TERNAVEL_OPEN_END) != 0);
    return TERNAVEL_OK;
}

int ternavel_find_next(ternavel_finder* finder, std::size_t from, ternavel_span* found) noexcept {
    if (finder == nullptr || found == nullptr) return 0;
    const std::optional<renumber::Found> next = Held(finder)->Next(from);
    // The caller's span is left as it was when nothing is found.
    if (!next) return 0;
    *found = {next->begin, next->end};
    return 1;
}

int ternavel_find_tel_link(const char* text, std::size_t length, std::size_t from, ternavel_tel_link* link) noexcept {
    if (link == nullptr) return 0;
    const std::optional<renumber::TelLink> found = renumber::FindTelLink(Text(text, length), from);
    if (!found) return 0;
    *link = {found->uri, found->numberEnd, found->text, found->textEnd};
    return 1;
}

int ternavel_ends_in_link_tag(const char* text, std::size_t length) noexcept {
    return renumber::EndsInLinkTag(Text(text, length)) ? 1 : 0;
}

std::size_t ternavel_link_text_end(const char* text, std::size_t length, std::size_t from) noexcept {
    return renumber::LinkTextEnd(Text(text, length), from);
}
