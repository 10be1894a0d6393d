#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace renumber {

// A link of a web page that dials: <a href="tel:..."> its text </a>, as it
// lies in the line of its href. Places run from the "tel:" of the href on;
// the link's text is what lies between the tag's '>' and the "</a".
struct TelLink {
    static constexpr std::size_t kBeyond = std::string_view::npos;

    std::size_t uri;        // the 't' of "tel:"
    std::size_t numberEnd;  // the URI's parameters, or its end; past the line when it ends first
    std::size_t text;       // kBeyond when the tag or the text runs past the line
    std::size_t textEnd;    // the '<' of "</a", or kBeyond as text
};

// The first tel: href at or after from, in any case, quoted or not.
std::optional<TelLink> FindTelLink(std::string_view text, std::size_t from);

// Whether the text ends inside the start tag of a link, "<a" or what may
// begin it: the piece after it may hold a tel: href.
bool EndsInLinkTag(std::string_view text);

// Where the text of a link begun in an earlier piece ends: the '<' of its
// "</a", or TelLink::kBeyond.
std::size_t LinkTextEnd(std::string_view text, std::size_t from);

}  // namespace renumber
